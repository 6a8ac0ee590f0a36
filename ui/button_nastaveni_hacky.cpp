/*
 * Shows and toggles the marked-letters flag of the selected exercise, looked up afresh on each use
 * so that it follows the selection.
 */
#include "ui/button_nastaveni_hacky.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "ui/letter_sets.h"

void button_nastaveni_hacky::on_create() {
  button_nastaveni_parent::on_create();
  button_text = "Písmena s háčky a čárkami";
}

int button_nastaveni_hacky::shown_value() const {
  const int* flag = marked_letters_flag(global().exercise_select_id);
  return flag ? *flag : 0;
}

void button_nastaveni_hacky::on_tap() {
  int* flag = marked_letters_flag(global().exercise_select_id);
  // An exercise without such a flag shows an empty box and ignores the tap without a click.
  if (!flag) return;
  sound_f(engine(), "click");
  *flag = *flag == 1 ? 0 : 1;
}
