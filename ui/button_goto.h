#pragma once
// A button whose action is to go to the screen named by button_room.
#include "ui/button_parent.h"

class button_goto : public button_parent {
 protected:
  void action() override { engine().goto_screen(button_room); }
};

// What tells one menu button from another: its caption and the screen it opens.
struct goto_target {
  const char* caption;
  const char* room;
  float text_offset_y = 0;  // a caption of two lines sits a little higher
};

// A go-to button that is only its caption and its screen: each menu button is one of
// these with its own target, and still a kind of its own for the typed lookups.
template <const goto_target& Target>
class button_goto_to : public button_goto {
 public:
  void on_create() override {
    button_goto::on_create();
    button_text = Target.caption;
    button_text_offset_y = Target.text_offset_y;
    button_room = Target.room;
  }
};
