#include "ui/letter_sets.h"

#include "core/global_state.h"

std::string& excluded_letters(letter_set_kind kind) {
  global_state& g = global();
  return kind == letter_set_kind::letters ? g.letters_excluded_nw : g.letters_excluded;
}

int& all_letters_flag(letter_set_kind kind) {
  global_state& g = global();
  return kind == letter_set_kind::letters ? g.param_vp_nv : g.param_vp;
}

letter_set_kind letter_set_of(const exercise_entry* entry) {
  return entry ? entry->letter_set : letter_set_kind::words;
}

letter_set_kind selected_letter_set() { return letter_set_of(selected_exercise()); }

std::string& edited_letter_set() { return excluded_letters(selected_letter_set()); }
