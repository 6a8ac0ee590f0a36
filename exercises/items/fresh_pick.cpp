/*
 * Chooses letters for tasks and for wrong answers. fresh_pick wraps whatever draw the caller hands
 * it and compares the result with the last pick held in global state, so callers share one memory.
 * The other functions do the drawing itself, from the plain letters or from the marked set, and do
 * not touch that memory.
 */
#include "exercises/items/fresh_pick.h"

#include <algorithm>

#include "core/global_state.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "ui/letter_sets.h"

std::string fresh_pick(const std::function<std::string()>& draw) {
  std::string& last = global().exercise_last_exer;
  std::string pick = draw();
  // The first draw is not counted, so draw runs at most 1001 times.
  for (int k = 0; k < max_fresh_draws && pick == last; ++k) pick = draw();
  last = pick;
  return pick;
}

std::string draw_letter(engine::Engine& e, letter_set_kind set) {
  if (all_letters_flag(set) == 1) return syntetizator_char_rev(e.random().range(0, 25));
  return check_letter(e, excluded_letters(set));
}

std::string draw_task_letter(engine::Engine& e, const exercise_entry* entry) {
  if (!marked_letters_on(entry)) return draw_letter(e, letter_set_of(entry));
  std::vector<std::string> pool = letters_in_use(entry);
  // With no letters in use the pool comes from letter_pool instead; the index below needs at least
  // one entry, as its upper bound is size - 1.
  if (pool.empty()) pool = letter_pool(true, letter_set_of(entry), true);
  return pool[static_cast<std::size_t>(e.random().range(0, static_cast<int>(pool.size()) - 1))];
}

std::string wrong_marked_letter(engine::Engine& e, const std::string& sought, const std::vector<std::string>& twins_from) {
  std::vector<std::string> twins, absent;
  // Splits the twins by whether the set holds them: the first list may be offered, the second is
  // barred from the draw below.
  for (const std::string& t : marked_twins(sought))
    (std::find(twins_from.begin(), twins_from.end(), t) != twins_from.end() ? twins : absent).push_back(t);
  if (!twins.empty() && e.random().range(0, 1) == 1)
    return twins[static_cast<std::size_t>(e.random().range(0, static_cast<int>(twins.size()) - 1))];
  // A twin the set lacks is never a wrong answer: the difference is practised only where
  // the child is meant to know both letters.
  const auto& all = czech_alphabet();
  std::string other;
  // A twin the set holds can come up here too, so twins appear in somewhat more than half of the
  // answers. The loop ends only if the alphabet has a capital that is neither sought nor absent.
  do other = all[static_cast<std::size_t>(e.random().range(0, static_cast<int>(all.size()) - 1))].capital;
  while (other == sought || std::find(absent.begin(), absent.end(), other) != absent.end());
  return other;
}
