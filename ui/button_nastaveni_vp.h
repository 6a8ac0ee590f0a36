#pragma once
// Options 4 and 6: "use all letters". Unticking opens the letter picker after the fade;
// ticking uses all letters again without it. Option 4 belongs to the word exercises'
// set, option 6 to the letter exercises'.
#include "ui/button_nastaveni_parent.h"

class button_nastaveni_vp : public button_nastaveni_parent {
 public:
  static constexpr int timer_open_picker = 0;

  void on_create() override;
  void on_tap() override;
  void on_timer(int timer) override;

 protected:
  int shown_value() const override;
  virtual int& all_letters() const;
  virtual void on_all_letters() const;
};
