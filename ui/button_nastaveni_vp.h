#pragma once
// The option "use all letters" of the word exercises' set (the letter exercises' is
// button_nastaveni_vp_nv): unticking opens the letter picker after the fade; ticking uses
// all letters again without it.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_vp : public button_nastaveni_parent {
 public:
  static constexpr int timer_open_picker = 0;

  void on_tap() override;
  void on_timer(int timer) override;

 protected:
  int shown_value() const override;
  virtual int& all_letters() const;
  virtual void on_all_letters() const;
};
