/*
 * Runs the game frame by frame over a list of instances it owns. Each step() fires due timers,
 * routes queued input, updates, draws, and only then changes screen and frees the dead. Handlers
 * may create or destroy instances at almost any point, so a destroyed one stays in the list,
 * marked not alive, until sweep(), and loops test that mark again after calling out. The list
 * stays in id order, which find() and equal depths in drawing rely on.
 */
#include "engine/engine.h"

#include <cmath>

#include "engine/log.h"

namespace engine {

Engine::Engine(Assets& assets, Platform& platform, Renderer& renderer, std::uint64_t seed)
    : assets_(assets), platform_(platform), renderer_(renderer), gfx_(assets), audio_(assets), random_(seed) {
  // The renderer keeps a pointer into gfx_, so the destructor hands it null before gfx_ goes away.
  renderer_.use_layers(&gfx_.layers());
  layers_["Sequences"] = -500;  // in front of buttons (-100), behind particles (-1000)
}

Engine::~Engine() {
  renderer_.use_layers(nullptr);
  // Destroy callbacks may still look at other instances, so all are told before any is freed.
  for (auto& i : instances_)
    if (i->alive_) {
      i->alive_ = false;
      i->on_destroy();
    }
  instances_.clear();
}

void Engine::adopt(std::unique_ptr<Instance> owned, float x, float y, int depth) {
  Instance* raw = owned.get();
  raw->engine_ = this;
  raw->id_ = next_id_++;
  raw->x = x, raw->y = y, raw->depth = depth;
  // Listed before on_create(), so the handler can already find the instance by id. If it creates
  // more, the vector may reallocate, but raw stays good because the object itself does not move.
  instances_.push_back(std::move(owned));
  ++membership_;
  raw->on_create();
}

Instance* Engine::find(InstanceId id) const {
  // Ids grow with creation order, so the list is sorted by id.
  auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                             [](const std::unique_ptr<Instance>& i, InstanceId v) { return i->id_ < v; });
  if (it == instances_.end() || (*it)->id_ != id || !(*it)->alive_) return nullptr;
  return it->get();
}

int Engine::instance_count() const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](auto& i) { return i->alive_; }));
}

bool Engine::overlaps(const Instance& a, const Instance& b) { return a.world_shape().overlaps(b.world_shape()); }

void Engine::define_screen(const std::string& name, ScreenEnter enter) { screens_[name] = std::move(enter); }

std::vector<std::string> Engine::screen_names() const {
  std::vector<std::string> names;
  for (auto& [name, enter] : screens_) names.push_back(name);
  return names;
}

void Engine::goto_screen(const std::string& name) {
  if (!has_screen(name)) {
    log_line("Screen not found: " + name);
    return;
  }
  // Only noted here: step() makes the change after drawing, so the calling handler's instance is
  // not freed under it. Of several requests in one frame the last wins.
  pending_screen_ = name;
  screen_change_ = true;
}

void Engine::restart_screen() {
  pending_screen_ = screen_;
  screen_change_ = true;
}

void Engine::set_in_background(bool background) {
  if (background == in_background_) return;
  in_background_ = background;
  for (auto& handler : background_handlers_) handler(background);
}

void Engine::run_quit_handlers() {
  std::vector<std::function<void()>> handlers;
  handlers.swap(quit_handlers_);  // once: a second clean end finds nothing left to do
  for (auto& handler : handlers) handler();
}

void Engine::start(const std::string& name) {
  pending_screen_ = name;
  change_screen();
}

void Engine::set_canvas_size(float w, float h) {
  canvas_w_ = w, canvas_h_ = h;
  renderer_.set_canvas_size(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
}

void Engine::randomize() {
  if (!seed_fixed_) random_.reseed(Random::varying_seed());
}

int Engine::layer_depth(const std::string& name) const {
  auto found = layers_.find(name);
  return found == layers_.end() ? 0 : found->second;
}

template <class Fn>
void Engine::for_each_live(Fn&& fn) {
  // The count is taken first, so instances created during the walk wait for the next one. Indexing
  // survives a reallocation that would break iterators; a sweep inside the walk would not be
  // survived, as the list would shrink below n.
  const std::size_t n = instances_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = instances_[k].get();
    if (i->alive_) fn(*i);
  }
}

void Engine::run_timers() {
  for_each_live([this](Instance& i) {
    for (int t = 0; t < Instance::timer_count; ++t) {
      if (!i.alive_) return;
      auto& at = i.timer_at_[static_cast<std::size_t>(t)];
      // An exact match: a frame number that is jumped over never fires its timer, which is why
      // frames_at_rest() stops short of the next one due.
      if (at == frame_) {
        at = -1;  // cleared first, so the handler may arm it again
        i.on_timer(t);
      }
    }
  });
}

void Engine::sort_by_depth(std::vector<Instance*>& list) const {
  // Larger depth first; ids break ties, so equal depths keep creation order.
  std::sort(list.begin(), list.end(), [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
  });
}

std::vector<Instance*> Engine::under_pointer() {
  std::vector<Instance*> hit;
  for (auto& i : instances_)
    if (i->alive_ && i->world_shape().contains(pointer_.room_x, pointer_.room_y)) hit.push_back(i.get());
  sort_by_depth(hit);
  std::reverse(hit.begin(), hit.end());  // front to back
  return hit;
}

void Engine::route_press() {
  pointer_.held = true;
  pointer_.pressed = true;
  pointer_.press_x = pointer_.x, pointer_.press_y = pointer_.y;
  pressed_on_.clear();
  travel_sq_ = 0;
  for (Instance* i : under_pointer()) {
    if (!i->alive_) continue;
    // Ids, not pointers: the instance may be freed before the release comes.
    pressed_on_.push_back(i->id_);
    i->on_press();
  }
  for_each_live([](Instance& i) { i.on_press_anywhere(); });
}

void Engine::track_travel() {
  // The furthest the pointer got from the press: a finger that wandered off and came
  // back has not tapped.
  float dx = pointer_.x - pointer_.press_x, dy = pointer_.y - pointer_.press_y;
  // Kept squared to save a root: a press at (10, 10) dragged to (40, 50) gives 900 + 1600 = 2500,
  // and going back leaves it at 2500. That is a tap only if tap_distance is at least 50.
  travel_sq_ = std::max(travel_sq_, dx * dx + dy * dy);
}

void Engine::route_release() {
  pointer_.held = false;
  pointer_.released = true;
  track_travel();
  bool short_move = travel_sq_ <= tap_distance * tap_distance;
  for (Instance* i : under_pointer()) {
    if (!i->alive_) continue;
    i->on_release();
    if (i->alive_ && short_move && std::find(pressed_on_.begin(), pressed_on_.end(), i->id_) != pressed_on_.end())
      i->on_tap();
  }
  pressed_on_.clear();
  for_each_live([](Instance& i) { i.on_release_anywhere(); });
}

void Engine::update_hover_and_hold() {
  for_each_live([this](Instance& i) {
    bool inside = i.world_shape().contains(pointer_.room_x, pointer_.room_y);
    if (inside == i.pointer_inside_) return;
    i.pointer_inside_ = inside;
    if (inside)
      i.on_pointer_enter();
    else
      i.on_pointer_leave();
  });
  if (!pointer_.held) return;
  for_each_live([this](Instance& i) {
    // The shape is tested again because an enter, leave or hold handler may have moved the
    // instance since the flag was set.
    if (i.pointer_inside_ && i.world_shape().contains(pointer_.room_x, pointer_.room_y)) i.on_hold();
  });
  for_each_live([](Instance& i) { i.on_hold_anywhere(); });
}

void Engine::run_input() {
  pointer_.pressed = pointer_.released = false;
  back_pressed_ = false;
  pointer_.wheel = 0;
  std::vector<InputEvent> events;
  // Swapped out first, so input queued by a handler waits for the next frame instead of growing
  // the list being walked.
  events.swap(queued_input_);
  had_input_ = !events.empty();
  for (const InputEvent& e : events) {
    if (e.kind == InputKind::back) {
      back_pressed_ = true;
      continue;
    }
    pointer_.mouse = e.mouse;
    if (e.kind == InputKind::wheel) {
      pointer_.wheel += e.y;
      continue;
    }
    pointer_.x = e.x, pointer_.y = e.y;
    pointer_.room_x = e.x + camera_.x, pointer_.room_y = e.y + camera_.y;
    if (e.kind == InputKind::press && !pointer_.held) route_press();
    else if (e.kind == InputKind::release && pointer_.held) route_release();
    else if (pointer_.held) track_travel();
  }
  // The camera may have moved since the last event; the room position follows it.
  pointer_.room_x = pointer_.x + camera_.x, pointer_.room_y = pointer_.y + camera_.y;
  update_hover_and_hold();
}

void Engine::refresh_draw_order() {
  // Sorted again only when an instance came or went or a depth changed: most frames
  // of a busy screen change neither.
  bool same = membership_ == order_membership_;
  // Membership is compared first because this loop follows the old list's pointers, which may be
  // dangling once instances were swept.
  for (std::size_t k = 0; same && k < draw_order_.size(); ++k) same = draw_order_[k]->depth == order_depths_[k];
  if (same) return;
  draw_order_.clear();
  for (auto& i : instances_)
    if (i->alive_) draw_order_.push_back(i.get());
  sort_by_depth(draw_order_);
  order_depths_.resize(draw_order_.size());
  for (std::size_t k = 0; k < draw_order_.size(); ++k) order_depths_[k] = draw_order_[k]->depth;
  order_membership_ = membership_;
}

void Engine::draw_all() {
  gfx_.begin_frame();
  gfx_.set_offset(0, 0);
  // Drawn at offset zero, so the background fills the canvas wherever the camera is.
  if (background_) gfx_.rect(0, 0, canvas_w_, canvas_h_, *background_);
  gfx_.set_offset(camera_.x, camera_.y);
  refresh_draw_order();
  for (Instance* i : draw_order_)
    if (i->alive_ && i->visible) i->on_draw();
  end_draw_order_.assign(draw_order_.begin(), draw_order_.end());
  std::stable_partition(end_draw_order_.begin(), end_draw_order_.end(), [](const Instance* i) { return !i->end_draw_last; });
  for (Instance* i : end_draw_order_)
    if (i->alive_) i->on_end_draw();
}

void Engine::change_screen() {
  // Cleared before any handler runs, so a screen that asks for another on entering gets it at the
  // end of a later step.
  screen_change_ = false;
  for_each_live([](Instance& i) {
    if (!i.persistent) i.destroy();
  });
  sweep();
  camera_ = Camera{};
  screen_ = pending_screen_;
  log_line("Screen: " + screen_);
  renderer_.screen_changed();
  audio_.release_unused();
  auto found = screens_.find(screen_);
  if (found != screens_.end() && found->second) found->second(*this);
  // Reaches persistent instances as well as those the enter function has just made.
  for_each_live([](Instance& i) { i.on_screen_start(); });
}

void Engine::sweep() {
  if (!needs_sweep_) return;
  needs_sweep_ = false;
  // Erasing keeps the remaining order, so the binary search in find() still holds.
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
}

const DrawList& Engine::step(double elapsed_ms) {
  ++frame_;
  audio_.advance(frame_, elapsed_ms);
  run_timers();
  run_input();
  for_each_live([](Instance& i) {
    // Cleared before the call, so frames_at_rest() never reads a value left from an earlier frame.
    i.plain_update_ = false;
    i.on_update();
  });
  for_each_live([](Instance& i) {
    i.plain_late_update_ = false;
    i.on_late_update();
  });
  draw_all();
  // Taken before the screen change, so the returned list still shows the old screen. The reference
  // holds this frame only until the next step overwrites it.
  last_frame_ = gfx_.take();
  if (screen_change_) change_screen();
  sweep();
  return last_frame_;
}

std::int64_t Engine::frames_at_rest() const {
  if (had_input_ || !queued_input_.empty() || pointer_.held || screen_change_ || quit_ ||
      !audio_.at_rest())
    return 0;
  std::int64_t due = frame_ + rest_unbounded;
  for (auto& i : instances_) {
    if (!i->alive_) continue;
    if (!(i->plain_update_ && i->plain_late_update_) && !i->at_rest()) return 0;
    for (std::int64_t at : i->timer_at_)
      if (at > frame_) due = std::min(due, at);
  }
  // One less than the distance: at frame 100 with a timer due at 105 this gives 4, so passing them
  // reaches 104 and the next step fires it.
  return due - frame_ - 1;
}

void Engine::pass_frames_at_rest(std::int64_t frames) {
  // Clamped afresh, so a caller asking for too many frames cannot skip a timer.
  frames = std::clamp<std::int64_t>(frames, 0, frames_at_rest());
  frame_ += frames;
}

}  // namespace engine
