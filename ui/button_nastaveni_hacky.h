#pragma once
// The marked letters (Č, Ř, Š, …, CH) in the exercise chosen: a switch of its own.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_hacky : public button_nastaveni_parent {
 public:
  void on_create() override;
  void on_tap() override;

 protected:
  int shown_value() const override;
};
