#pragma once
// The scene engine: instances of kinds, screens by name, frame timers, pointer routing,
// a camera per screen, and the services (drawing, sound, random, assets) the game uses.
//
// One frame, in this order (Engine::step):
//   1. timers      every instance in creation order, timers 0..11, each due one runs
//   2. input       queued pointer events in arrival order; for a press: on_press for the
//                  instances under the pointer (front to back), then on_press_anywhere for
//                  all; for a release: on_release under the pointer, on_tap where the
//                  press began on the same instance, then on_release_anywhere for all;
//                  then enter / leave, then on_hold under the pointer and on_hold_anywhere
//                  while held
//   3. update      every instance in creation order
//   4. late update every instance in creation order; particles and sequences advance
//   5. draw        visible instances by depth, larger first (a smaller depth is in front),
//                  equal depths in creation order
//   6. end draw    every instance in depth order, those flagged end_draw_last at the end
//   7. screen      a switch or restart asked for during the frame: every instance that is
//                  not persistent is destroyed, the camera returns to 0,0, the screen's
//                  enter function creates its controller, then on_screen_start runs for all
//   8. sweep       destroyed instances are freed
// Instances created during a phase get on_create at once and take part from the next phase.
//
// Two ways to tell a tap from a drag, for two kinds of target:
//   - on_tap, the engine's own: pressed and released on the same instance, the pointer
//     never further than tap_distance (input.h) from the press. The camera is not looked
//     at. For small targets on still screens that act at once: the settings' option
//     boxes, the letter picker's letters.
//   - the game's buttons (button_parent in ui/) use the application controller's rule
//     instead (its mouse_archer flag): a press turns into a drag once the pointer plus
//     the camera moves more than 15 in a frame or 50 in all, so a finger on a scrolling
//     list never opens a tile, and a button acts on a release only while it is still a
//     tap. Use it for anything on a scrolling screen or anything that leaves the screen.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/sequence.h"

namespace engine {

struct Camera {
  float x = 0, y = 0;
};

class Engine {
 public:
  // The engine does not own the backends; they outlive it.
  Engine(Assets& assets, Platform& platform, Renderer& renderer, std::uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- instances ---
  template <class T, class... Args>
  T* create(float x, float y, int depth, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    adopt(std::move(owned), x, y, depth);
    return raw;
  }
  // Every live instance of the kind T, or of a kind derived from it, in creation order.
  template <class T>
  std::vector<T*> each() const {
    std::vector<T*> out;
    for (auto& i : instances_)
      if (i->alive_)
        if (auto* t = dynamic_cast<T*>(i.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* first() const {
    for (auto& i : instances_)
      if (i->alive_)
        if (auto* t = dynamic_cast<T*>(i.get())) return t;
    return nullptr;
  }
  template <class T>
  int count() const {
    int n = 0;
    for (auto& i : instances_)
      if (i->alive_ && dynamic_cast<T*>(i.get())) ++n;
    return n;
  }
  template <class T>
  bool exists() const { return first<T>() != nullptr; }
  // Removes every instance of a kind (and its children).
  template <class T>
  void destroy_all() {
    for (T* t : each<T>()) t->destroy();
  }
  // The instance with this id while it lives, else nullptr (for stored references).
  Instance* find(InstanceId id) const;
  int instance_count() const;

  // The frontmost instance of kind T whose shape contains the room point, or nullptr.
  template <class T = Instance>
  T* at_point(float x, float y) const {
    T* best = nullptr;
    for (auto& i : instances_)
      if (i->alive_)
        if (auto* t = dynamic_cast<T*>(i.get()))
          if (i->world_shape().contains(x, y) && (!best || t->depth <= best->depth)) best = t;  // later wins a tie: it is drawn on top
    return best;
  }
  // Does a's shape overlap b's?
  static bool overlaps(const Instance& a, const Instance& b);
  // Every live instance of kind T whose shape overlaps `who`'s (itself excluded).
  template <class T = Instance>
  std::vector<T*> overlapping(const Instance& who) const {
    std::vector<T*> out;
    WorldShape mine = who.world_shape();
    for (auto& i : instances_)
      if (i->alive_ && i.get() != &who)
        if (auto* t = dynamic_cast<T*>(i.get()))
          if (mine.overlaps(i->world_shape())) out.push_back(t);
    return out;
  }

  // --- screens ---
  using ScreenEnter = std::function<void(Engine&)>;
  void define_screen(const std::string& name, ScreenEnter enter);
  bool has_screen(const std::string& name) const { return screens_.count(name) > 0; }
  std::vector<std::string> screen_names() const;
  // Both take effect at the end of the current frame.
  void goto_screen(const std::string& name);
  void restart_screen();
  const std::string& screen() const { return screen_; }
  // The first screen: entered at once, before the first frame.
  void start(const std::string& name);

  // --- the frame ---
  void push_input(const InputEvent& event) { queued_input_.push_back(event); }
  // Runs one frame and returns its draw list (also kept as last_frame()).
  const DrawList& step(double elapsed_ms = 1000.0 / 60.0);
  std::int64_t frame() const { return frame_; }
  const DrawList& last_frame() const { return last_frame_; }
  const Pointer& pointer() const { return pointer_; }
  // How many frames may pass without being stepped, because stepping them would change
  // nothing: the last frame had no input, no input waits or is held, no sound fades,
  // no screen change is asked for, and every
  // instance is at rest (Instance::at_rest; one created since the last update is not
  // yet); the count ends before the next due timer, so that timer still runs on its
  // own frame. 0: step the next frame; rest_unbounded: nothing is due
  // until an input comes.
  static constexpr std::int64_t rest_unbounded = std::int64_t{1} << 40;
  std::int64_t frames_at_rest() const;
  // The clock moves on by `frames` frames that passed at rest unstepped (a sleeping
  // loop catching up), at most frames_at_rest(): the frame count stays the time.
  void pass_frames_at_rest(std::int64_t frames);
  // The Back key (Escape, Android Back) went down in this frame.
  bool back_pressed() const { return back_pressed_; }
  bool quit_requested() const { return quit_; }
  void request_quit() { quit_ = true; }
  // Work for a clean end of the run (the window closed, the system asked the program to
  // quit, a script ended): the run calls run_quit_handlers once, in registration order.
  // Not called after a failure, whose state is not to be trusted.
  void at_quit(std::function<void()> handler) { quit_handlers_.push_back(std::move(handler)); }
  void run_quit_handlers();
  // The window went to the background (minimised, hidden, its focus lost) or came back:
  // the handlers hear each change once, with true for "gone to the background".
  void at_background_change(std::function<void(bool)> handler) { background_handlers_.push_back(std::move(handler)); }
  void set_in_background(bool background);
  bool in_background() const { return in_background_; }

  // --- canvas and camera ---
  Camera& camera() { return camera_; }
  void set_canvas_size(float w, float h);
  float canvas_width() const { return canvas_w_; }
  float canvas_height() const { return canvas_h_; }
  // The colour every frame starts from, under all drawing.
  void set_background(Colour c) { background_ = c; }
  // Depth of a named layer ("Sequences"); unknown names are depth 0.
  int layer_depth(const std::string& name) const;

  // --- services ---
  Assets& assets() { return assets_; }
  Gfx& gfx() { return gfx_; }
  Audio& audio() { return audio_; }
  Random& random() { return random_; }
  // The pre-made animations of the run, by name (see place_sequence).
  SequenceLibrary& sequences() { return sequences_; }
  Platform& platform() { return platform_; }
  // The storage area where the save file lives.
  const std::string& data_dir() const { return data_dir_; }
  void set_data_dir(std::string dir) { data_dir_ = std::move(dir); }
  // Seeds the random generator from a varying source, unless the run was given a seed.
  void randomize();
  void fix_seed(std::uint64_t seed) { random_.reseed(seed), seed_fixed_ = true; }
  float text_width(FontId font, std::string_view text) { return renderer_.text_width(font, text); }
  float line_height(FontId font) { return renderer_.line_height(font); }

 private:
  friend class Instance;
  void adopt(std::unique_ptr<Instance> owned, float x, float y, int depth);
  void run_timers();
  void run_input();
  void route_press();
  void route_release();
  void track_travel();
  void update_hover_and_hold();
  void draw_all();
  void refresh_draw_order();
  void change_screen();
  void sweep();
  template <class Fn>
  void for_each_live(Fn&& fn);  // creation order, over a snapshot of the count
  std::vector<Instance*> under_pointer();  // live instances under the pointer, front to back
  void sort_by_depth(std::vector<Instance*>& list) const;

  Assets& assets_;
  Platform& platform_;
  Renderer& renderer_;
  Gfx gfx_;
  Audio audio_;
  Random random_;
  SequenceLibrary sequences_;

  std::vector<std::unique_ptr<Instance>> instances_;
  InstanceId next_id_ = 1;
  bool needs_sweep_ = false;
  // Counts every creation and destruction; the draw order is kept while it and the
  // depths it was sorted by stay the same.
  std::uint64_t membership_ = 0, order_membership_ = ~0ull;
  std::vector<Instance*> draw_order_, end_draw_order_;
  std::vector<int> order_depths_;

  std::map<std::string, ScreenEnter> screens_;
  std::string screen_;
  std::string pending_screen_;
  bool screen_change_ = false;

  std::int64_t frame_ = 0;
  std::vector<InputEvent> queued_input_;
  Pointer pointer_;
  std::vector<InstanceId> pressed_on_;  // instances under the pointer when it went down
  float travel_sq_ = 0;                 // squared furthest distance from the press
  bool back_pressed_ = false;
  bool had_input_ = false;  // the last frame handled an input event
  bool quit_ = false;
  bool in_background_ = false;
  std::vector<std::function<void(bool)>> background_handlers_;
  std::vector<std::function<void()>> quit_handlers_;

  Camera camera_;
  float canvas_w_ = 1920, canvas_h_ = 1080;
  std::map<std::string, int> layers_;
  DrawList last_frame_;
  std::string data_dir_ = ".";
  std::optional<Colour> background_;
  bool seed_fixed_ = false;
};

}  // namespace engine
