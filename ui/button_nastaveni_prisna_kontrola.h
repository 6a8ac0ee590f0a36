#pragma once
// The writing exercise's stricter check: every stroke written, little ink off the letter.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_prisna_kontrola : public button_nastaveni_parent {
 public:
  void on_create() override;
  void on_tap() override;

 protected:
  int shown_value() const override;
};
