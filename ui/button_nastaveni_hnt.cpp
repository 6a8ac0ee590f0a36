/*
 * Binds the checkbox to param_hnt, which is read at each draw and flipped by a tap.
 */
#include "ui/button_nastaveni_hnt.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

void button_nastaveni_hnt::on_create() {
  button_nastaveni_parent::on_create();
  button_text = "Ukázka psaní písmenka";
}

int button_nastaveni_hnt::shown_value() const { return global().param_hnt; }

void button_nastaveni_hnt::on_tap() {
  sound_f(engine(), "click");
  int& value = global().param_hnt;
  // Any value other than 1 becomes 1.
  value = value == 1 ? 0 : 1;
}
