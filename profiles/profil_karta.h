#pragma once
// One child on the chooser: its animal and name on a card. A tap makes it the child
// who plays and returns to the main menu with its settings.
#include "ui/button_parent.h"

class profil_karta : public button_parent {
 public:
  static constexpr float card_w = 360, card_h = 400;

  int profil_slot = 1;

  void on_create() override;
  void on_press() override;
  void on_draw() override;

 protected:
  void action() override;
  const char* font_name() const override { return "H3"; }
};
