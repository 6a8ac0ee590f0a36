#pragma once
// Option 10: a note only, for exercises that always use every letter.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_text : public button_nastaveni_parent {
 public:
  void on_create() override;
  void on_draw() override;
};
