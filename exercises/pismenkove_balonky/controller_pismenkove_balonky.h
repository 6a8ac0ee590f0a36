#pragma once
// Exercise 6, "Písmenkové balónky": balloons with letters rise on the right; the child
// taps those that carry the named letter. Three right ones free the continue button.
#include <string>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"

class controller_pismenkove_balonky : public exercise_controller {
 public:
  static constexpr int timer_launch = 5;
  static constexpr int launch_every = 300;

  std::string exercise_text;
  int sprite_sub = 0;
  std::string exercise_text_special = "Hledej písmenko";
  std::string exercise_text_special_2;
  bool exercise_interactive = true;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  void launch();
};
