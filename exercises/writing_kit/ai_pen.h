#pragma once
// One dot of the child's tracing. Its collision circle is the dot as drawn.
#include "engine/engine.h"
#include "exercises/exercise_items.h"

class ai_pen : public exercise_item {
 public:
  // A fingertip's line is about 58 wide on the 1080-high canvas.
  static constexpr float dot_radius = 29;
  static constexpr engine::Colour ink_colour = engine::rgb(0x219EBC);

  void on_create() override;
  void on_draw() override;
};
