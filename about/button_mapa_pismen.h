#pragma once
// "Mapa písmen" at the top of the about page, where a parent looks and a child seldom
// does: a clean tap opens the parental gate, and only its right answer opens the letter
// map. It stays in its corner while the page scrolls.
#include "ui/button_parent.h"

class button_mapa_pismen : public button_parent {
 public:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_late_update() override;

 protected:
  void action() override;
  const char* picture_name() const override { return "spr_button_page"; }
  const char* font_name() const override { return "H4"; }

 private:
  float home_x_ = 0, home_y_ = 0;
};
