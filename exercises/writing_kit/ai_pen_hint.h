#pragma once
// One dot of the demonstration's trail. The demonstration fades the dots with itself.
#include "engine/engine.h"

class ai_pen_hint : public engine::Instance {
 public:
  static constexpr float dot_radius = 10;
  static constexpr engine::Colour trail_colour = engine::rgb(0xFB8500);

  void on_draw() override;
};
