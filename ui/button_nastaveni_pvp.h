#pragma once
// Option 1: words in capitals only.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_pvp : public button_nastaveni_parent {
 public:
  void on_create() override;
  void on_tap() override;

 protected:
  int shown_value() const override;
};
