#pragma once
// The main menu's round picture of the child who plays, with the name under it. A tap
// opens the chooser of the device's children.
#include "ui/button_parent.h"

class button_profil : public button_parent {
 public:
  static constexpr float picture_scale = 0.65f;
  static constexpr float name_width = 200;  // clear of the about button beside it

  void on_create() override;
  void on_draw() override;

 protected:
  void action() override { engine().goto_screen("profily"); }
  const char* font_name() const override { return "H5"; }
};
