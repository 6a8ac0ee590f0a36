#pragma once
// The skip button of the exercise screen: after the standard tap and fade it reports
// the task as skipped.
#include "ui/button_parent.h"

class button_preskocit : public button_parent {
 public:
  void on_create() override;
  void on_late_update() override;

 protected:
  void action() override;
  const char* font_name() const override { return "H3"; }

 private:
  float home_x_ = 0;
};
