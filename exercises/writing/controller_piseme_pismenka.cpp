/*
 * Runs a writing exercise for one drawn letter. on_create picks the letter, hands it to a writing
 * judge and turns the continue button into a check button; the judge then takes the strokes and
 * gives the verdict, whose text on_draw shows. The last letter is kept in the global state, so the
 * next task can avoid repeating it.
 */
#include "exercises/writing/controller_piseme_pismenka.h"

#include "core/global_state.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/exercise_items.h"
#include "exercises/writing/ai_painter.h"
#include "language/letters.h"
#include "language/sound_system.h"

using namespace engine;

namespace {
// The letter picker leaves at least three letters, so a new one always turns up; the
// bound only keeps a broken letter set from freezing the game.
constexpr int max_draws = 1000;
}  // namespace

std::string controller_piseme_pismenka::choose_letter() {
  Engine& e = engine();
  const global_state& g = global();
  auto draw = [&] {
    return g.param_vp_nv == 1 ? syntetizator_char_rev(e.random().range(0, 25)) : check_letter(e, g.letters_excluded_nw);
  };
  // The first draw is followed by at most max_draws more; if all of them give the last letter, the
  // repeat is accepted.
  std::string letter = draw();
  for (int k = 0; k < max_draws && letter == g.exercise_last_exer; ++k) letter = draw();
  return letter;
}

void controller_piseme_pismenka::on_create() {
  Engine& e = engine();
  global_state& g = global();
  font_ = e.assets().font("H2");
  if (!e.exists<sound_system>()) e.create<sound_system>(0, 0, 0);

  exercise_text = choose_letter();
  // Stored after the choice, because choose_letter compares against the previous value.
  g.exercise_last_exer = exercise_text;

  auto* judge = e.create<ai_painter>(g.display_width / 2 + 100, g.display_height / 2 + 50, depth);
  // The judge fills in its own letter and place when created, so these values must come
  // afterwards, yet before its start timer places the model.
  judge->actor_correct = syntetizator_char(exercise_text);
  judge->ai_start_x = g.display_width / 2 - 430;
  judge->ai_start_y = g.display_height / 2 - 280;

  if (auto* next = e.first<button_preskocit_dalsi>()) {
    next->button_text = "Zkontrolovat";
    next->button_special_stage = 1;
  }
}

void controller_piseme_pismenka::on_draw() {
  if (result_panel_shown(engine())) return;
  const global_state& g = global();
  TextStyle style;
  style.font = font_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = exercise_text_special_colour;
  engine().gfx().text(g.display_width / 2, g.display_height - 120, exercise_text_special, style);
}
