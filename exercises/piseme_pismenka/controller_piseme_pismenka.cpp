/*
 * Sets up one writing task when created: it picks a letter, gives an ai_painter the model to judge
 * against, and has the letter said. After that the painter works from the fields set here, and
 * this controller only draws the feedback line.
 */
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"

#include "core/global_state.h"
#include "exercises/exercise_items.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/task_prompt.h"
#include "exercises/writing_kit/ai_painter.h"
#include "core/shared_ops.h"
#include "exercises/writing_kit/writing_strokes.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "ui/letter_sets.h"

using namespace engine;

std::string controller_piseme_pismenka::choose_letter() {
  Engine& e = engine();
  // Passed as a function, so that fresh_pick can draw more than once.
  return fresh_pick([&e] { return draw_task_letter(e, selected_exercise()); });
}

void controller_piseme_pismenka::on_create() {
  Engine& e = engine();
  global_state& g = global();
  font_ = e.assets().font("H2");
  if (!e.exists<sound_system>()) e.create<sound_system>(0, 0, 0);

  exercise_text = choose_letter();

  auto* judge = e.create<ai_painter>(g.display_width / 2 + 100, g.display_height / 2 + 50, depth);
  // The default model; with the marked letters on it is replaced below.
  judge->actor_correct = syntetizator_char(exercise_text);
  if (marked_letters_on(selected_exercise())) {
    // Among the 42 letters the small forms are written too: the second and fourth tasks.
    const int task = array_calculator(g.stars, 1) + array_calculator(g.stars, 2);
    // An odd sum asks for the small form: 1 is the second task, 3 the fourth.
    const bool small = task % 2 == 1;
    // Only the model changes. exercise_text stays as drawn, so the prompt names the letter the
    // same way for both forms.
    judge->actor_correct = writing_model(small ? std::string(find_alphabet_letter(exercise_text)->small) : exercise_text);
  }
  judge->ai_demonstrate = demonstration_wanted(selected_exercise());
  judge->ai_strict = strict_check_wanted(selected_exercise());
  // The start point lies 530 left of and 330 above the painter's own position.
  judge->ai_start_x = g.display_width / 2 - 430;
  judge->ai_start_y = g.display_height / 2 - 280;
  // No caption here: the model shows the letter; the sentence and the letter are said.
  prompt_task(e, "ukol_5", named_letter_clip(exercise_text));
}

void controller_piseme_pismenka::on_draw() {
  // The feedback line gives way to the result panel while that is shown.
  if (result_panel_shown(engine())) return;
  const global_state& g = global();
  TextStyle style;
  style.font = font_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = exercise_text_special_colour;
  engine().gfx().text(g.display_width / 2, g.display_height - 120, exercise_text_special, style);
}
