#pragma once
// The shape of an exercise's controller, to copy: rename the folder, this kind and the
// row's function, then give it its rules. This one shows one letter of the row's letter
// set; the continue button of its row earns the star. It is compiled with the tests so
// the shape keeps building, and it is on no list.
#include <string>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"

class controller_template : public exercise_controller {
 public:
  std::string exercise_text;  // the task's letter

  void on_create() override;
  void on_draw() override;
};
