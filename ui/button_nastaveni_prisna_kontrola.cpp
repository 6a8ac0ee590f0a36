/*
 * Binds the checkbox to param_prisna_kontrola; the caption is set after the base set-up, and a tap
 * takes effect at once.
 */
#include "ui/button_nastaveni_prisna_kontrola.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

void button_nastaveni_prisna_kontrola::on_create() {
  button_nastaveni_parent::on_create();
  button_text = "Přísnější kontrola";
}

int button_nastaveni_prisna_kontrola::shown_value() const { return global().param_prisna_kontrola; }

void button_nastaveni_prisna_kontrola::on_tap() {
  sound_f(engine(), "click");
  int& value = global().param_prisna_kontrola;
  // Leaves only 0 or 1 behind, whatever value was there before.
  value = value == 1 ? 0 : 1;
}
