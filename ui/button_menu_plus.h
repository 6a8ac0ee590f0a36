#pragma once
// Opens the about screen; the button is its picture.
#include "ui/button_goto.h"

class button_menu_plus : public button_goto {
 public:
  void on_create() override;

 protected:
  const char* picture_name() const override { return "spr_button_plus"; }
  const char* font_name() const override { return "H1"; }
};
