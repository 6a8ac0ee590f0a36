#pragma once
// Opens the learning submenu.
#include "ui/button_goto.h"

class button_menu_uceni : public button_goto {
 public:
  void on_create() override;
};
