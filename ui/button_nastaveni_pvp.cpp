/*
 * Shows one flag and flips it on a tap, with a click sound.
 */
#include "ui/button_nastaveni_pvp.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

void button_nastaveni_pvp::on_create() {
  button_nastaveni_parent::on_create();
  button_text = "Pouze velká písmena";
}

int button_nastaveni_pvp::shown_value() const { return global().param_only_big_letters; }

void button_nastaveni_pvp::on_tap() {
  sound_f(engine(), "click");
  int& value = global().param_only_big_letters;
  // Only 1 turns into 0; 0 or another value becomes 1.
  value = value == 1 ? 0 : 1;
}
