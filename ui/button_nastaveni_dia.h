#pragma once
// Option 2: only words without diacritics. Held off, with a note, while too few such
// words fit the chosen letters.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_dia : public button_nastaveni_parent {
 public:
  void on_update() override;
  bool at_rest() const override { return true; }  // it writes the same again every frame
  void on_tap() override;
  void on_draw() override;

 protected:
  int shown_value() const override;
};
