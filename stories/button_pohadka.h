#pragma once
// What the two page buttons of the reader share: they look and press like every button,
// but a clean release turns the page at once, with no fade, no click and no delay. Like
// every button they ignore input while locked or while the screen fader runs.
#include "ui/button_parent.h"

class button_pohadka : public button_parent {
 public:
  void on_release() override;

 protected:
  // Asks the reader to turn the page.
  virtual void turn() = 0;
  const char* picture_name() const override { return "spr_button_page"; }
  const char* font_name() const override { return "H3"; }
};
