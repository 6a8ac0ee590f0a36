#include "ui/letter_sets.h"

#include "core/global_state.h"

bool is_letter_exercise(int exercise_id) { return exercise_id >= 5 && exercise_id <= 8; }

std::string& edited_letter_set() {
  global_state& g = global();
  return is_letter_exercise(g.exercise_select_id) ? g.letters_excluded_nw : g.letters_excluded;
}
