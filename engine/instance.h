#pragma once
// An instance of a kind: the unit of game code. A kind is a C++ class derived from
// Instance (or from another kind, its parent kind). The engine calls the callbacks in
// the frame order written down in engine.h.
#include <array>
#include <cstdint>

#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/types.h"

namespace engine {

class Engine;
using InstanceId = std::int64_t;

class Instance {
 public:
  static constexpr int timer_count = 12;

  Instance() = default;
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // --- callbacks (all optional) ---
  virtual void on_create() {}
  virtual void on_update() { plain_update_ = true; }
  virtual void on_late_update() { plain_late_update_ = true; }
  // Drawing only: state changes belong in update, timers and input.
  virtual void on_draw() { draw_self(); }
  virtual void on_end_draw() {}
  virtual void on_destroy() {}
  // After a screen change or restart, for every instance alive then (persistent ones too).
  virtual void on_screen_start() {}
  virtual void on_timer(int timer) { (void)timer; }

  // Pointer callbacks. "On this instance" means the pointer is inside its collision shape.
  virtual void on_press() {}            // pressed on this instance
  virtual void on_press_anywhere() {}   // pressed anywhere
  virtual void on_hold() {}             // each frame held while on this instance
  virtual void on_hold_anywhere() {}    // each frame held anywhere
  virtual void on_release() {}          // released on this instance (before any release anywhere)
  virtual void on_release_anywhere() {} // released anywhere
  virtual void on_pointer_enter() {}
  virtual void on_pointer_leave() {}
  virtual void on_tap() {}              // pressed and released on this instance without moving far (engine.h: which tap to use)

  // Would the next frames' update and late update change nothing until an input or a
  // timer? A still screen's loop then sleeps instead of stepping (Engine::frames_at_rest).
  // A kind that keeps the base update and late update is at rest by itself; a kind with
  // its own says here when they would do nothing. Never true while drawing a random
  // number or counting frames in update.
  virtual bool at_rest() const { return false; }

  // --- placement and look ---
  float x = 0, y = 0;
  int depth = 0;            // a smaller depth is drawn in front
  bool visible = true;      // invisible instances are not drawn (but get every other callback)
  bool persistent = false;  // survives screen changes and restarts
  bool end_draw_last = false;  // its end draw runs after every other (the fader and overlay)

  SpriteId sprite = -1;
  float frame = 0;
  float scale_x = 1, scale_y = 1;
  float angle = 0;
  Colour tint = c_white;
  float alpha = 1;

  // Collision shape. With none set, the sprite's frame rectangle (around its origin) is used.
  Shape shape;
  WorldShape world_shape() const;

  // --- frame timers 0..11: arming with k >= 1 runs on_timer exactly k frames later;
  // re-arming replaces; k <= 0 disarms. Any instance may arm another's. ---
  void set_timer(int timer, int frames);
  // Frames left until the timer runs, or -1 when it is idle.
  int timer_left(int timer) const;

  // Removes the instance: on_destroy runs now, no other callback after it, freed later.
  void destroy();
  bool alive() const { return alive_; }
  InstanceId id() const { return id_; }
  Engine& engine() const { return *engine_; }

  // Draws the sprite at the position with the instance's scale, angle, tint and alpha.
  void draw_self();

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
  InstanceId id_ = 0;
  bool alive_ = true;
  bool pointer_inside_ = false;
  // The base update / late update ran in the last frame: the kind has none of its own.
  bool plain_update_ = false, plain_late_update_ = false;
  std::array<std::int64_t, timer_count> timer_at_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace engine
