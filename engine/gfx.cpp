/*
 * Turns each drawing call into one DrawCmd at the end of list_, in call order, so later commands
 * lie over earlier ones. Positions arrive in room coordinates and the offset from set_offset is
 * subtracted as the command is recorded, so changing the offset affects only later calls. Drawing
 * calls with an alpha of zero or less return before push and leave no command behind.
 */
#include "engine/gfx.h"

namespace engine {

// Appends a command and hands it back to be filled in before the next push. Fields the caller does
// not set keep DrawCmd's defaults.
DrawCmd& Gfx::push(DrawKind kind) {
  DrawCmd& c = list_.emplace_back();
  c.kind = kind;
  return c;
}

void Gfx::sprite(SpriteId sprite, int frame, float x, float y, const SpriteStyle& s) {
  if (!assets_.sprite_info(sprite) || s.alpha <= 0) return;  // missing pictures draw as nothing
  DrawCmd& c = push(DrawKind::sprite);
  // With the offset at 100, 0, a sprite at room position 350, 200 is recorded at 250, 200.
  c.sprite = sprite, c.frame = frame, c.x = x - ox_, c.y = y - oy_;
  c.scale_x = s.scale_x, c.scale_y = s.scale_y, c.angle = s.angle, c.colour = s.tint, c.alpha = s.alpha;
}

void Gfx::sprite_part(SpriteId sprite, int frame, float left, float top, float w, float h, float x, float y,
                      const SpriteStyle& s) {
  // An empty source rectangle is dropped here, so a part command recorded below has a positive
  // width and height.
  if (!assets_.sprite_info(sprite) || s.alpha <= 0 || w <= 0 || h <= 0) return;
  DrawCmd& c = push(DrawKind::sprite);
  c.sprite = sprite, c.frame = frame, c.x = x - ox_, c.y = y - oy_;
  c.part_x = left, c.part_y = top, c.part_w = w, c.part_h = h;
  c.scale_x = s.scale_x, c.scale_y = s.scale_y, c.angle = s.angle, c.colour = s.tint, c.alpha = s.alpha;
}

void Gfx::sprite_stretched(SpriteId sprite, int frame, float x, float y, float w, float h, Colour tint,
                           float alpha) {
  const SpriteInfo* info = assets_.sprite_info(sprite);
  // The frame size is a divisor below, so a picture without a usable size is skipped.
  if (!info || alpha <= 0 || info->frame_w <= 0 || info->frame_h <= 0) return;
  DrawCmd& c = push(DrawKind::sprite);
  c.sprite = sprite, c.frame = frame, c.x = x - ox_, c.y = y - oy_;
  // The whole frame is passed as a part, because parts are placed by their top-left corner and not
  // by the picture's origin.
  c.part_x = 0, c.part_y = 0, c.part_w = static_cast<float>(info->frame_w), c.part_h = static_cast<float>(info->frame_h);
  // The box becomes a scale: a frame 64 wide stretched to 160 gets scale_x 2.5.
  c.scale_x = w / static_cast<float>(info->frame_w), c.scale_y = h / static_cast<float>(info->frame_h);
  c.colour = tint, c.alpha = alpha;
}

void Gfx::builtin(BuiltinSprite sprite, float x, float y, float size, float angle, Colour tint, float alpha) {
  if (alpha <= 0 || size <= 0) return;
  DrawCmd& c = push(DrawKind::sprite);
  // The built-in's number goes into the same field as a loaded sprite's id. Assets are not
  // consulted, so built-ins are recorded even when no pictures are loaded.
  c.sprite = static_cast<int>(sprite), c.x = x - ox_, c.y = y - oy_;
  c.scale_x = c.scale_y = size, c.angle = angle, c.colour = tint, c.alpha = alpha;
}

void Gfx::rect(float x, float y, float w, float h, Colour colour, float alpha) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::rect);
  c.x = x - ox_, c.y = y - oy_, c.w = w, c.h = h, c.colour = colour, c.alpha = alpha;
}

void Gfx::rect_outline(float x, float y, float w, float h, float width, Colour colour, float alpha) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::rect);
  // Filled and outlined shapes share one kind; the outline flag tells them apart, and width is the
  // thickness of the line while w and h are the box.
  c.outline = true, c.x = x - ox_, c.y = y - oy_, c.w = w, c.h = h, c.width = width, c.colour = colour, c.alpha = alpha;
}

void Gfx::round_rect(float x, float y, float w, float h, float radius, Colour colour, float alpha) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::round_rect);
  c.x = x - ox_, c.y = y - oy_, c.w = w, c.h = h, c.radius = radius, c.colour = colour, c.alpha = alpha;
}

void Gfx::round_rect_outline(float x, float y, float w, float h, float radius, float width, Colour colour,
                             float alpha) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::round_rect);
  c.outline = true, c.x = x - ox_, c.y = y - oy_, c.w = w, c.h = h, c.radius = radius, c.width = width;
  c.colour = colour, c.alpha = alpha;
}

void Gfx::circle(float x, float y, float radius, Colour colour, float alpha, int segments) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::circle);
  c.x = x - ox_, c.y = y - oy_, c.radius = radius, c.segments = segments, c.colour = colour, c.alpha = alpha;
}

void Gfx::circle_outline(float x, float y, float radius, float width, Colour colour, float alpha, int segments) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::circle);
  c.outline = true, c.x = x - ox_, c.y = y - oy_, c.radius = radius, c.width = width, c.segments = segments;
  c.colour = colour, c.alpha = alpha;
}

void Gfx::line(float x1, float y1, float x2, float y2, float width, Colour colour, float alpha) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::line);
  // For a line, w and h hold the end point and not a size, so they need the offset subtracted as
  // well. With the offset at 50, 0, a line from 10, 10 to 110, 10 is stored as -40, 10 and 60, 10.
  c.x = x1 - ox_, c.y = y1 - oy_, c.w = x2 - ox_, c.h = y2 - oy_, c.width = width, c.colour = colour, c.alpha = alpha;
}

void Gfx::gradient_h(float x, float y, float w, float h, Colour left, Colour right, float alpha) {
  if (alpha <= 0) return;
  DrawCmd& c = push(DrawKind::gradient_h);
  c.x = x - ox_, c.y = y - oy_, c.w = w, c.h = h, c.colour = left, c.colour2 = right, c.alpha = alpha;
}

void Gfx::text(float x, float y, std::string_view text, const TextStyle& s) {
  if (s.alpha <= 0 || text.empty()) return;
  DrawCmd& c = push(DrawKind::text);
  c.x = x - ox_, c.y = y - oy_, c.text = TextRef::of(text), c.font = s.font;
  c.halign = s.halign, c.valign = s.valign, c.colour = s.colour, c.alpha = s.alpha;
  c.line_sep = s.line_sep, c.wrap_width = s.wrap_width, c.scale_x = s.scale_x, c.scale_y = s.scale_y;
}

void Gfx::dots(int layer, float alpha) {
  const DotLayer* l = layers_.find(layer);
  if (!l || l->dots.empty() || alpha <= 0) return;
  DrawCmd& c = push(DrawKind::dots);
  // The dots themselves are not copied: the command names the layer in sprite and carries the dot
  // count in frame and the generation in segments. This is why layers must not change while
  // drawing.
  c.sprite = layer, c.frame = static_cast<int>(l->dots.size()), c.segments = static_cast<int>(l->generation);
  // The command has no position of its own, only the shift from room to screen.
  c.x = -ox_, c.y = -oy_, c.radius = l->radius, c.colour = l->colour, c.alpha = alpha;
}

// Recorded even for an empty box, so that the matching unclip still has a beginning to close.
void Gfx::clip(float x, float y, float w, float h) {
  DrawCmd& c = push(DrawKind::clip_begin);
  c.x = x - ox_, c.y = y - oy_, c.w = w, c.h = h;
}

void Gfx::unclip() { push(DrawKind::clip_end); }

void Gfx::backdrop() {
  // The marker's place in the list separates the backdrop from what follows, so a later call must
  // not add a second one. begin_frame clears the list and with it the marker.
  for (const DrawCmd& c : list_)
    if (c.kind == DrawKind::backdrop) return;
  push(DrawKind::backdrop);
}

}  // namespace engine
