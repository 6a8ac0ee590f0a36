/*
 * Adds today's date from the global state to each letter event and passes it to the letter record.
 */
#include "core/letter_events.h"

#include "core/global_state.h"

void record_answer(std::string_view sought, std::string_view taken, bool right) {
  global_state& g = global();
  // With no sought letter, a right answer credits the one taken.
  if (right)
    g.pismena.recognised(sought.empty() ? taken : sought, g.today);
  else if (!sought.empty())
    g.pismena.confused(sought, taken, g.today);
}

void record_traced(std::string_view letter, bool strict) {
  global_state& g = global();
  g.pismena.traced(letter, strict, g.today);
}

void record_met(std::string_view letter) {
  global_state& g = global();
  g.pismena.met(letter, g.today);
}
