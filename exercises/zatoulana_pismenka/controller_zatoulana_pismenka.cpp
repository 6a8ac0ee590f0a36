/*
 * Sets a word, mixes stray letters among its own and polls until the word is complete. on_create
 * must fill the shuffled list before lay_out_letters uses its size; completion_check then rearms
 * its own timer until it can report, which it does once.
 */
#include "exercises/zatoulana_pismenka/controller_zatoulana_pismenka.h"

#include "core/global_state.h"
#include "exercises/exercise_items.h"
#include "exercises/items/word_choice.h"
#include "exercises/zatoulana_pismenka/stray_letters.h"
#include "language/letters.h"

using namespace engine;

void controller_zatoulana_pismenka::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  y -= 100;  // the word's panel above the centre, the letters below it
  set_word(case_rule(choose_word(e)));
  // An empty word gives no task: no letters, no report; the skip button is the way on.
  if (exercise_text_ar_shuffle.empty()) return;
  e.random().shuffle(exercise_text_ar_shuffle);
  for (int k = stray_count(e.random()); k > 0; --k)
    exercise_text_ar_shuffle.push_back(
        stray_letter(e.random(), exercise_text_ar_shuffle, g.letters_excluded, g.param_only_big_letters == 1));
  // The strays were appended at the end; this second shuffle spreads them among the word's
  // letters.
  e.random().shuffle(exercise_text_ar_shuffle);
  select_text_length = static_cast<int>(exercise_text_ar_shuffle.size());
  lay_out_letters();
  set_timer(timer_completion, completion_first);
}

void controller_zatoulana_pismenka::lay_out_letters() {
  Engine& e = engine();
  const int t = select_text_length;
  // on_create raised y by 100, so this gets back the centre the rows are measured from.
  const float cx = x, cy = y + 100;
  std::vector<letter_place> at;
  if (t < 8) at = letter_row(e.random(), t, cx, cy + 300, 30);
  else if (t - 6 <= 9) at = letter_rows(e.random(), t, 6, cx, cy + 200, cy + 400, 20);
  else at = letter_rows(e.random(), t, (t + 1) / 2, cx, cy + 200, cy + 400, 20);  // a long word: rows of equal length
  lay_letters(at);
}

int controller_zatoulana_pismenka::fill_position(const std::string& ch) const {
  return fill_first_free(exercise_text_ar, exercise_text_fill_ar, ch);
}

// Returns a letter only when exactly one slot is free; a second free slot, or none, gives an empty
// string.
std::string controller_zatoulana_pismenka::sought_letter() const {
  std::string left;
  for (std::size_t i = 0; i < exercise_text_ar.size() && i < exercise_text_fill_ar.size(); ++i) {
    if (!exercise_text_fill_ar[i].empty()) continue;
    if (!left.empty()) return {};
    left = exercise_text_ar[i];
  }
  return left;
}

void controller_zatoulana_pismenka::on_timer(int timer) {
  pismenko_commander::on_timer(timer);
  if (timer == timer_completion) completion_check();
}

void controller_zatoulana_pismenka::completion_check() {
  Engine& e = engine();
  // Returning without setting the timer ends the polling.
  if (reported_ || result_panel_shown(e)) return;
  if (!word_complete()) {
    set_timer(timer_completion, completion_again);
    return;
  }
  // Set before reporting, so a later timer cannot report again.
  reported_ = true;
  for (auto* letter : e.each<pismenko>())
    if (letter->commander == id()) letter->lock = true;  // the strays left behind
  report_solved(report_delay);
}

void controller_zatoulana_pismenka::on_draw() {
  if (result_panel_shown(engine())) return;
  draw_word_panel(150, 150);
}
