#pragma once
// An answer card: a picture card with a spoken word (swelling once when prompted), or a
// tappable letter card. A right card frees the continue button.
#include "exercises/items/interactiver_parent.h"

class usp_interactiver : public interactiver_parent {
 public:
  static constexpr int timer_prompt = 0;

  engine::SoundId int_sounder = -1;
  int int_sounder_state = -1;
  int exercise_effect_pulsing_state = 1;
  float exercise_effect_pulsing = 1;

  void on_create() override;
  void on_timer(int timer) override;
  void on_update() override;

 protected:
  void signal_right() override;
};
