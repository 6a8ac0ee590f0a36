#pragma once
// Exercise 5, writing letters: each task is one capital to trace over its faint model,
// judged when the child presses "Zkontrolovat". With the hint option on, a pen first
// shows how the letter is written.
#include <string>

#include "engine/engine.h"
#include "exercises/writing_kit/writing_feedback.h"

class controller_piseme_pismenka : public writing_feedback {
 public:
  std::string exercise_text;  // the letter of this task, A..Z

  void on_create() override;
  void on_draw() override;

 private:
  std::string choose_letter();
  engine::FontId font_ = -1;
};
