#pragma once
// "Potvrdit" of the letter picker: a button with its own release, which hands the
// check to the picker instead of fading and acting itself.
#include "ui/button_parent.h"

class button_menu_check_letter : public button_parent {
 public:
  void on_create() override;
  void on_update() override;
  bool at_rest() const override { return true; }  // it writes the same again every frame
  void on_release() override;

 protected:
  const char* picture_name() const override { return "spr_button_check"; }
};
