/*
 * Confirms the letter picker's choice by setting one of the picker's two check timers, chosen by
 * the kind of letter set selected.
 */
#include "ui/button_menu_check_letter.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "ui/controller_procvicovani_pismenkar.h"
#include "ui/letter_sets.h"

void button_menu_check_letter::on_create() {
  button_parent::on_create();
  button_text = "Potvrdit";
  button_room = "procvicovani_nastaveni";
  // The question is set here only if the picker already exists; on_release sets it again.
  if (selected_letter_set() == letter_set_kind::letters)
    if (auto* picker = engine().first<controller_procvicovani_pismenkar>())
      picker->exercise_name = "Jaká písmenka mám ve cvičení použít?";
}

void button_menu_check_letter::on_update() {
  if (button_lock) alpha = 0.5f;
}

void button_menu_check_letter::on_release() {
  if (button_lock || fader_locked(engine())) return;
  sound_f(engine(), "click");
  alpha = 1;
  // The click has sounded by now, but only an activated press with mouse_archer set goes on to the
  // check.
  if (!button_activated || !global().mouse_archer) return;
  // Locking makes a second release return at the top, so one confirmation sets one timer.
  button_lock = true;
  auto* picker = engine().first<controller_procvicovani_pismenkar>();
  if (!picker) return;
  if (selected_letter_set() == letter_set_kind::letters) {
    picker->exercise_name = "Jaká písmenka mám ve cvičení použít?";
    picker->set_timer(controller_procvicovani_pismenkar::timer_check_letters, 1);
  } else {
    picker->set_timer(controller_procvicovani_pismenkar::timer_check_words, 1);
  }
}
