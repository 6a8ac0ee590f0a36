#pragma once
// Opens the exercise list.
#include "ui/button_goto.h"

class button_menu_procvicovani : public button_goto {
 public:
  void on_create() override;
};
