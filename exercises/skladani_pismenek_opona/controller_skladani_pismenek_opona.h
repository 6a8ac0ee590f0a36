#pragma once
// Exercise 4, "Písmenková opona": a picture hides behind a stage curtain; its word
// stands faint above, its letters lie on both sides. Placed in the word's order, they
// open the curtain and the picture fades in.
#include "exercises/items/pismenko_commander.h"

class controller_skladani_pismenek_opona : public pismenko_commander {
 public:
  static constexpr int timer_completion = 11;
  static constexpr int completion_first = 30;
  static constexpr int completion_again = 5;
  static constexpr int report_delay = 160;  // the open curtain and its picture are seen first

  engine::SpriteId exercise_sprite = -1;
  bool exercise_complete = false;
  float curtain_alpha = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_update() override;
  void on_draw() override;

 private:
  void completion_check();
};
