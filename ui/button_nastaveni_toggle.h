#pragma once
// An option that flips one saved value between 1 and 0; the box shows it. The options
// that do only that differ in their value and caption (setting_options.inc), so they are
// one kind, told apart by the value.
#include "core/global_state.h"
#include "core/shared_ops.h"
#include "ui/button_nastaveni_parent.h"

template <int global_state::*Value>
class button_nastaveni_toggle : public button_nastaveni_parent {
 public:
  void on_tap() override {
    sound_f(engine(), "click");
    int& value = global().*Value;
    value = value == 1 ? 0 : 1;
  }

 protected:
  int shown_value() const override { return global().*Value; }
};

// Words in capitals only.
using button_nastaveni_pvp = button_nastaveni_toggle<&global_state::param_only_big_letters>;
// Show how the letter is written first.
using button_nastaveni_hnt = button_nastaveni_toggle<&global_state::param_hnt>;
// The writing exercise's stricter check: every stroke written, little ink off the letter.
using button_nastaveni_prisna_kontrola = button_nastaveni_toggle<&global_state::param_prisna_kontrola>;
