#pragma once
// The continue button of the exercise screen. A release on it reports a solved task
// (or, in the judging role, asks the writing judge to judge); in progress mode it stays
// locked until the exercise's progress steps pass 100, filling like a bar.
#include "ui/button_parent.h"

class button_preskocit_dalsi : public button_parent {
 public:
  static constexpr int timer_progress_step = 1;  // button_timeline_step: arm with 1
  static constexpr int timer_hint_watch = 2;

  int button_special_stage = 0;  // 0: a press reports a solved task; 1: it asks the judge
  bool button_timeline_enable = false;
  float button_timeline = 0;
  float button_timeline_show = 0;
  float button_progress = 0;

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_late_update() override;
  void on_timer(int timer) override;
  void on_draw() override;
  void on_destroy() override;

  // Progress mode with a step: locked, dimmed and tinted black until the steps pass 100.
  void start_progress(float step);
  // The pointing hand shown once when the dimmed button becomes available.
  bool hand_shown() const { return hand_ != 0; }

 protected:
  const char* font_name() const override { return "H3"; }

 private:
  void remove_hand();
  engine::InstanceId hand_ = 0;
  bool watching_ = false, looked_ = false;
  float seen_alpha_ = 1;
  float home_x_ = 0;
};
