#pragma once
// A button whose action is to go to the screen named by button_room.
#include "ui/button_parent.h"

class button_goto : public button_parent {
 protected:
  void action() override { engine().goto_screen(button_room); }
};
