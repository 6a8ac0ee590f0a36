#pragma once
// The start button of the settings screens: its creator sets the caption and the
// screen it opens. It fades the music out, clears the star row and saves first, so an
// exercise begun again starts with five empty stars.
#include "ui/button_parent.h"

class button_menu_start : public button_parent {
 protected:
  void action() override;
  const char* picture_name() const override { return "spr_button_start"; }
  const char* font_name() const override { return "H3"; }
};
