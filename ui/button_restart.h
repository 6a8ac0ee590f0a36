#pragma once
// "OPAKOVAT": a fresh star row and the screen again from its start.
#include "ui/button_parent.h"

class button_restart : public button_parent {
 public:
  void on_create() override;

 protected:
  void action() override;
};
