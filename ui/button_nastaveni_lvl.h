#pragma once
// The exercise level 1, 2 or 3 (the longest word allowed).
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_lvl : public button_nastaveni_parent {
 public:
  int button_level = 3;

  void on_tap() override;
  void on_draw() override;
};
