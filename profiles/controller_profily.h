#pragma once
// The chooser of the device's children, opened from the main menu's animal: a card for
// each child (a tap plays as that child), and behind the parental gate what a parent
// does: add a child, change one, set the sound.
#include "engine/engine.h"

class controller_profily : public engine::Instance {
 public:
  static constexpr float card_step = 420;

  void on_create() override;
  void on_draw() override;
};

// Caption of the gate in front of the parents' part of the chooser.
inline constexpr const char* profily_brana = "Tohle mohou dělat pouze dospělí";
