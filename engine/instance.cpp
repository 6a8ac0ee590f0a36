/*
 * Gives an instance its collision shape, frame timers, removal and default drawing, taking the
 * frame count, sprite data and drawing from the engine it belongs to.
 */
#include "engine/instance.h"

#include "engine/engine.h"

namespace engine {

WorldShape Instance::world_shape() const {
  if (shape.kind != ShapeKind::none) return WorldShape::place(shape, x, y, scale_x, scale_y);
  const SpriteInfo* info = engine_ ? engine_->assets().sprite_info(sprite) : nullptr;
  if (!info) return {};
  Shape box = Shape::rect(-info->origin_x, -info->origin_y, static_cast<float>(info->frame_w) - info->origin_x,
                          static_cast<float>(info->frame_h) - info->origin_y);
  return WorldShape::place(box, x, y, scale_x, scale_y);
}

void Instance::set_timer(int timer, int frames) {
  if (timer < 0 || timer >= timer_count) return;
  // Stores the frame at which the timer is due: arming with 5 in frame 100 stores 105, and
  // timer_left() in frame 103 gives 2.
  timer_at_[static_cast<std::size_t>(timer)] = frames >= 1 && engine_ ? engine_->frame() + frames : -1;
}

int Instance::timer_left(int timer) const {
  if (timer < 0 || timer >= timer_count || !engine_) return -1;
  auto at = timer_at_[static_cast<std::size_t>(timer)];
  return at < 0 ? -1 : static_cast<int>(at - engine_->frame());
}

void Instance::destroy() {
  if (!alive_) return;
  // Cleared before on_destroy() runs, so a destroy() called from inside it returns at once.
  alive_ = false;
  timer_at_.fill(-1);
  on_destroy();
  if (engine_) engine_->needs_sweep_ = true, ++engine_->membership_;
}

void Instance::draw_self() {
  if (sprite < 0 || !engine_) return;
  SpriteStyle style{scale_x, scale_y, angle, tint, alpha};
  engine_->gfx().sprite(sprite, static_cast<int>(frame), x, y, style);
}

}  // namespace engine
