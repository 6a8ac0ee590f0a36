#pragma once
// The scrolling list of the list screens: the camera follows a drag, glides on after
// the release losing a share of its speed every frame, stops at both ends, and drifts
// slowly by itself when left alone. A list screen's controller derives from it and
// calls setup_scroll on create. A mouse wheel flicks it too, a notch at a time.
#include "engine/engine.h"

class scroll_list_controller : public engine::Instance {
 public:
  static constexpr int timer_drift_resume = 0;
  static constexpr int timer_drift_step = 1;
  static constexpr int drift_start = 180;
  static constexpr int drift_every = 3;
  static constexpr int drift_resume_after = 120;
  // A wheel notch gives the list this speed, which then glides out like a flick.
  static constexpr float wheel_speed = 14;

  int drag_horizontally = 1;
  float drag_speed = 0;
  float speed_modifier = 0.33f;
  float smooth = 0.08f;
  float drag = 0;
  float view_offset = 0;
  bool shift_enable = true;
  int shift_direction = 0;

  void on_update() override;
  void on_late_update() override;
  // Neither held nor gliding: the drift moves it on its timer only.
  bool at_rest() const override;
  void on_press_anywhere() override;
  void on_release_anywhere() override;
  void on_timer(int timer) override;

  float list_length() const { return list_length_; }

 protected:
  // length: the scrollable extent along the axis; start: the camera at screen start;
  // remembered: where the position is kept between visits (or nullptr); drift: whether
  // the list drifts by itself from frame 180.
  void setup_scroll(float length, bool horizontal, float start, float* remembered, bool drift);
  // false: the drift runs forward to the end and stays there, never turning back.
  bool drift_turns_back = true;

 private:
  float& along();            // the camera coordinate on the list's axis
  float view_extent() const;  // the canvas size on that axis
  float pointer_along() const;
  void hold_in_range();

  float list_length_ = 0;
  float* remembered_ = nullptr;
  bool drift_ = false;
};
