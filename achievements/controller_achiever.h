#pragma once
// The achievement announcer: one for the whole run, alive across every screen. Every
// 60 frames it looks for achievements earned since, and shows each as a toast at the
// top of the screen, one every 250 frames, in the order they were earned. It keeps
// quiet on the exercise, reader and match screens so a toast never covers a task or the
// heading of their end screens; what is earned there is shown after the child has left.
#include <string>
#include <vector>

#include "engine/engine.h"

class controller_achiever : public engine::Instance {
 public:
  static constexpr int timer_shown = 0;
  static constexpr int timer_poll = 11;
  static constexpr int first_poll = 50;
  static constexpr int poll_every = 60;
  static constexpr int toast_every = 250;
  static constexpr int shown_for = 100;
  static constexpr double fade_step = 0.02;
  static constexpr int depth_toast = -200;
  static constexpr float picture_scale = 0.7f;  // the record book's picture, fitted to the toast

  // The toast's phases.
  static constexpr int hidden = -1, fading_in = 1, shown = 2, fading_out = 3;

  int achiev_phase = hidden;
  double achiev_fade = 0;
  int achiev_id = 0;
  engine::SpriteId achiev_sprite = -1;
  std::string achiev_text;
  std::vector<int> achiev_buffer_trust;  // waiting for their toast, oldest first
  float x_offset = 0;
  float y_offset = 0;

  void on_create() override;
  void on_update() override;
  void on_late_update() override;
  // Between toasts and while one stands, only its timers act.
  bool at_rest() const override { return achiev_phase == hidden || achiev_phase == shown; }
  void on_draw() override {}
  void on_end_draw() override;
  void on_timer(int timer) override;

 private:
  void poll();
  void show(int index);
  engine::FontId caption_font_ = -1, title_font_ = -1;
};
