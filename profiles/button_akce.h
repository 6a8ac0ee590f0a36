#pragma once
// A button of the parents' screens whose action its creator gives. It may stand behind
// the parental gate (a right answer taps it), and it may act at once, without the fader,
// when it changes nothing but its own screen. While a gate is up it takes no press.
#include <functional>
#include <string>

#include "ui/button_parent.h"

class button_akce : public button_parent {
 public:
  std::function<void(engine::Engine&)> akce;
  std::string brana;              // the gate's heading; empty: no gate in front
  bool zmena_obrazovky = true;    // false: acts at once, no fader

  void on_press() override;
  void on_release() override;
  // A button that cannot act yet (a name not typed) is drawn faint and takes no tap.
  void set_enabled(bool on);

  // Sets the caption's font (the parents' buttons are smaller than the menu's).
  void set_font(const char* font);

 protected:
  void action() override;

 private:
  void spust();
};
