#pragma once
// The letter map's buttons. Practice goes on through the fader like any button that
// leaves a screen; printing and the reset act at once, since the map stays.
#include "ui/button_parent.h"

class button_mapa : public button_parent {
 public:
  enum class role { practice, print, reset, reset_yes, reset_no };
  role mapa_role = role::practice;

  void on_release() override;

 protected:
  void action() override;
  const char* picture_name() const override { return "spr_button_page"; }
  const char* font_name() const override { return "H4"; }
};
