#pragma once
// The previous-page button: dimmed on the first page, where it does nothing.
#include "stories/button_pohadka.h"

class button_pohadka_predchozi : public button_pohadka {
 public:
  void on_create() override;
  void on_draw() override;

 protected:
  void turn() override;
};
