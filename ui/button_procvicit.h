#pragma once
// At the foot of the exercise list once the letter record knows of letters the child is
// unsure of: "Procvičit nejistá písmena" lends the exercises those letters (the saved
// sets stay as the parent chose them); while the practice lasts it names its letters,
// and a tap ends it. Leaving the list ends it too.
#include "ui/button_parent.h"

class button_procvicit : public button_parent {
 public:
  void on_create() override;
  void on_release() override;
  void on_late_update() override;

  // Whether the list has something to offer: a practice running or shaky letters.
  static bool wanted();

 protected:
  const char* picture_name() const override { return "spr_button_page"; }
  const char* font_name() const override { return "H4"; }

 private:
  void caption();
  float home_x_ = 0, home_y_ = 0;
};
