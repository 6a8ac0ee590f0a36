#pragma once
// The parent kind of the exercise controllers that carry the writing kit: the writing
// judge writes its verdict into whichever of them is on the screen, and the controller
// shows it as its feedback line.
#include <string>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"

class writing_feedback : public exercise_controller {
 public:
  std::string exercise_text_special;
  engine::Colour exercise_text_special_colour = engine::rgb(0xFF0000);
};
