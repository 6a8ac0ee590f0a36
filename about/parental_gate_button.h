#pragma once
// One of the gate's ten number buttons. Any answer locks all ten; after 30 frames of
// green or red the gate goes, and only a right answer lets the tapped link open.
#include "engine/engine.h"

class parental_gate_button : public engine::Instance {
 public:
  static constexpr int timer_wrong = 0;
  static constexpr int timer_right = 1;
  static constexpr int answer_shown_for = 30;
  static constexpr float size = 120;

  int gw_button = 0;
  bool gw_true = false;
  engine::Colour gw_color = engine::rgb(0xFFA040);
  bool gw_lock = false;

  void on_create() override;
  void on_press() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  engine::FontId font_ = -1;
};
