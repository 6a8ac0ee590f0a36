#include "exercises/skladani_pismenek/controller_skladani_pismenek.h"

#include "exercises/exercise_items.h"
#include "exercises/items/word_choice.h"

using namespace engine;

void controller_skladani_pismenek::on_create() {
  Engine& e = engine();
  y -= 80;  // the word's panel stands above the centre, the letters below it
  set_word(case_rule(choose_word(e)));
  e.random().shuffle(exercise_text_ar_shuffle);
  const int n = static_cast<int>(exercise_text_ar_shuffle.size());
  // An empty word (no word fits the settings) gives no task: nothing to drag, nothing
  // reported, and the skip button is the way on.
  if (n == 0) return;
  const float cx = x, cy = y + 80;
  std::vector<letter_place> at = n <= 9 ? letter_row(e.random(), n, cx, cy + 300, 30)
                                        : letter_rows(e.random(), n, (n + 1) / 2, cx, cy + 210, cy + 400, 20);
  lay_letters(at);
  set_timer(timer_completion, completion_first);
}

void controller_skladani_pismenek::on_timer(int timer) {
  pismenko_commander::on_timer(timer);
  if (timer == timer_completion) completion_check();
}

void controller_skladani_pismenek::completion_check() {
  Engine& e = engine();
  if (reported_ || result_panel_shown(e)) return;
  for (const pismenko* letter : e.each<pismenko>())
    if (letter->commander == id()) {
      set_timer(timer_completion, completion_again);
      return;
    }
  reported_ = true;
  report_solved(report_delay);
}

void controller_skladani_pismenek::on_draw() {
  if (result_panel_shown(engine())) return;
  draw_word_panel(150, 150);
}
