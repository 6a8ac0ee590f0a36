/*
 * Draws one letter for the task, has it named aloud, and keeps sending up balloons on a timer. The
 * letter is settled first in on_create, because the prompt, every launch and the drawing read it
 * from there or from the fields it fills. Each launch depends on the timer having been armed again
 * by the one before.
 */
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"

#include "core/global_state.h"
#include "exercises/exercise_items.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/letter_illustration.h"
#include "exercises/items/task_prompt.h"
#include "exercises/items/usp_interactiver_b.h"
#include "language/letters.h"
#include "ui/letter_sets.h"

using namespace engine;

void controller_pismenkove_balonky::on_create() {
  Engine& e = engine();
  std::string letter = fresh_pick([&e] { return draw_task_letter(e, selected_exercise()); });
  exercise_text = letter;
  sprite_sub = syntetizator_char(letter);
  exercise_text_special = "Hledej písmenko";
  exercise_text_special_2 = letter;
  exercise_interactive = true;
  // The first balloon comes after 1, not after the 300 of launch_every that parts the later ones.
  set_timer(timer_launch, 1);
  const global_state& g = global();
  float cx = g.display_width / 2, cy = g.display_height / 2;
  prompt_task(e, "hledej_pismenko", named_letter_clip(letter), cx - 920, cy - 240, cx - 60, cy - 70);
}

void controller_pismenkove_balonky::on_timer(int timer) {
  // The timer is armed again only inside this test, so a tick that finds the result panel up ends
  // the launches: nothing else here restarts them.
  if (timer == timer_launch && exercise_interactive && !result_panel_shown(engine())) {
    set_timer(timer_launch, launch_every);
    launch();
  }
}

void controller_pismenkove_balonky::launch() {
  const exercise_entry* entry = selected_exercise();
  if (marked_letters_on(entry)) launch_letter_balloon(engine(), exercise_text, letters_in_use(entry));
  else launch_letter_balloon(engine(), exercise_text);
}

void controller_pismenkove_balonky::on_draw() {
  if (result_panel_shown(engine())) return;
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  TextStyle caption;
  caption.font = engine().assets().font("H2");
  caption.halign = HAlign::center;
  caption.valign = VAlign::middle;
  caption.colour = c_black;
  gfx.text(g.display_width / 2 - 550, g.display_height / 2 - 150, exercise_text_special, caption);
  caption.font = engine().assets().font("H0");
  gfx.text(g.display_width / 2 - 200, g.display_height / 2 - 165, exercise_text_special_2, caption);
  draw_letter_illustration(engine(), exercise_text, g.display_width / 2 - 500, g.display_height / 2 + 200);
}
