#pragma once
// Opens the story library.
#include "ui/button_goto.h"

class button_menu_pohadkar : public button_goto {
 public:
  void on_create() override;
};
