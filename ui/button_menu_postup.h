#pragma once
// Opens the record book.
#include "ui/button_goto.h"

class button_menu_postup : public button_goto {
 public:
  void on_create() override;
};
