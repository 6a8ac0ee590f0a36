#pragma once
// Keeps an exercise's readable tiles quiet while the screen fades and once the task is
// over, and lets them speak again when the fade of a fresh task has gone. Only the lock
// it set itself is lifted: the continue button's lock stays.
#include "engine/engine.h"

class reading_quiet {
 public:
  // Once a frame, from the exercise's controller.
  void update(engine::Engine& e);

 private:
  bool held_ = false;
};
