#pragma once
// Opens the tournament list.
#include "ui/button_goto.h"

class button_menu_turnaj : public button_goto {
 public:
  void on_create() override;
};
