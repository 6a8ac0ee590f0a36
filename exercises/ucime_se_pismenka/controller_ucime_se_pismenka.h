#pragma once
// Exercise 3, "Učíme se písmenka": one letter through five stages, one per star — meet
// it, write it, find it, catch it on a balloon, find it in words.
#include <string>

#include "exercises/writing_kit/writing_feedback.h"

class controller_ucime_se_pismenka : public writing_feedback {
 public:
  static constexpr int timer_setup = 1;
  static constexpr int timer_launch = 5;

  std::string exercise_letter;
  int exercise_stage = 0;
  bool exercise_interactive = false;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;
  void on_destroy() override;

 private:
  // The right edge of stage 4's white panel: inside the canvas.
  float panel_right() const;
  void setup_stage();
  void launch_balloon();
  void prompt(const char* clip);
  void meet_marked_letter();
  bool marked_ = false;  // the letter is one of the 42 (its option ticked)
};
