#include "exercises/items/fresh_pick.h"

#include "core/global_state.h"
#include "language/letters.h"
#include "ui/letter_sets.h"

std::string fresh_pick(const std::function<std::string()>& draw) {
  std::string& last = global().exercise_last_exer;
  std::string pick = draw();
  for (int k = 0; k < max_fresh_draws && pick == last; ++k) pick = draw();
  last = pick;
  return pick;
}

std::string draw_letter(engine::Engine& e, letter_set_kind set) {
  if (all_letters_flag(set) == 1) return syntetizator_char_rev(e.random().range(0, 25));
  return check_letter(e, excluded_letters(set));
}
