#pragma once
// One of the gate's ten keys, the digits 0 to 9. A press types its digit into the gate;
// when the gate gives its verdict every key locks, and the key that completed the answer
// turns green or red.
#include "engine/engine.h"

class parental_gate_button : public engine::Instance {
 public:
  static constexpr float size = 120;
  static constexpr engine::Colour key_colour = engine::rgb(0xFFA040);
  static constexpr engine::Colour right_colour = engine::rgb(0x008000);
  static constexpr engine::Colour wrong_colour = engine::rgb(0xFF0000);

  int gw_button = 0;
  bool gw_true = false;  // its digit is in the answer
  engine::Colour gw_color = key_colour;
  bool gw_lock = false;

  void on_create() override;
  void on_press() override;
  void on_draw() override;

 private:
  engine::FontId font_ = -1;
};
