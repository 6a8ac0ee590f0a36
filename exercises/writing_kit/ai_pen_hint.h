#pragma once
// One dot of the demonstration's trail. The demonstration fades the dots with itself.
#include "engine/engine.h"
#include "exercises/exercise_items.h"

class ai_pen_hint : public exercise_item {
 public:
  static constexpr float dot_radius = 10;
  static constexpr engine::Colour trail_colour = engine::rgb(0xFB8500);

  void on_draw() override;
};
