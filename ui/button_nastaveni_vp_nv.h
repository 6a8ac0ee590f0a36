#pragma once
// "Use all letters" for the letter exercises (writing, balloons, search, cubes).
#include "ui/button_nastaveni_vp.h"

class button_nastaveni_vp_nv : public button_nastaveni_vp {
 protected:
  int& all_letters() const override;
  void on_all_letters() const override {}
};
