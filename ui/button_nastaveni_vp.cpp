/*
 * Flips the all-letters flag that all_letters() returns, so a subclass can reuse the tap for
 * another flag. Ticking takes effect at once; unticking waits out a fade.
 */
#include "ui/button_nastaveni_vp.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "ui/button_nastaveni_dia.h"

int button_nastaveni_vp::shown_value() const { return all_letters(); }

int& button_nastaveni_vp::all_letters() const { return global().param_vp; }

// With all letters, enough words without accents exist again.
void button_nastaveni_vp::on_all_letters() const { global().letters_dia_block = false; }

void button_nastaveni_vp::on_tap() {
  // A second tap during the fade would tick the box again while the picker still opens.
  if (lock) return;
  sound_f(engine(), "click");
  int& all = all_letters();
  if (all == 1) {
    lock = true;
    all = 0;
    for (auto* dia : engine().each<button_nastaveni_dia>()) dia->lock = true;
    start_fade(engine());
    set_timer(timer_open_picker, 50);
  } else {
    lock = false;
    all = 1;
    on_all_letters();
  }
}

void button_nastaveni_vp::on_timer(int timer) {
  if (timer == timer_open_picker) engine().goto_screen("procvicovani_pismenkar");
}
