#pragma once
// Option 7: show how the letter is written first.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_hnt : public button_nastaveni_parent {
 public:
  void on_create() override;
  void on_tap() override;

 protected:
  int shown_value() const override;
};
