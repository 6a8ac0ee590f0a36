/*
 * Runs the card's prompt from one timer: the first tick plays the word, and the following ticks
 * move a target scale up and down while on_update eases the drawn scale after it.
 */
#include "exercises/items/usp_interactiver.h"

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/task_report.h"

void usp_interactiver::on_create() {
  interactiver_parent::on_create();
  sprite = engine().assets().sprite("spr_card");
}

void usp_interactiver::on_timer(int timer) {
  if (timer != timer_prompt) return;
  // The state changes before the checks, so the word is tried once only; when the task is over,
  // the return also keeps the swell from starting.
  if (int_sounder_state == -1) {
    int_sounder_state = 1;
    if (task_over(engine())) return;  // no word after the star
    if (int_sounder >= 0) engine().audio().play(int_sounder, 20);  // heard like speech
  }
  // One swell to 1.5 and back, about 100 frames.
  if (exercise_effect_pulsing_state == 1) {
    if (exercise_effect_pulsing < 1.5f) exercise_effect_pulsing += 0.01f;
    else exercise_effect_pulsing_state = 2;
    set_timer(timer_prompt, 1);
  } else if (exercise_effect_pulsing_state == 2) {
    if (exercise_effect_pulsing > 1) exercise_effect_pulsing -= 0.01f;
    else exercise_effect_pulsing_state = 0;
    set_timer(timer_prompt, 1);
  } else {
    exercise_effect_pulsing = 1;
  }
}

void usp_interactiver::on_update() {
  // Closes a tenth of the gap per frame: with a target of 1.01, scale 1 becomes 1.001.
  scale_x += (exercise_effect_pulsing - scale_x) * 0.1f;
  scale_y = scale_x;
}

void usp_interactiver::signal_right() {
  free_continue_button(engine(), true);
}
