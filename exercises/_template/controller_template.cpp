#include "exercises/_template/controller_template.h"

#include "core/global_state.h"
#include "exercises/exercise_items.h"
#include "exercises/items/fresh_pick.h"
#include "ui/letter_sets.h"

using namespace engine;

// A new task every time the host restarts the screen: the controller is made again.
void controller_template::on_create() {
  Engine& e = engine();
  exercise_text = fresh_pick([&e] { return draw_letter(e, letter_set_of(selected_exercise())); });
}

// Nothing of a task is drawn over the result panel.
void controller_template::on_draw() {
  if (result_panel_shown(engine())) return;
  const global_state& g = global();
  TextStyle letter;
  letter.font = engine().assets().font("H0");
  letter.halign = HAlign::center;
  letter.valign = VAlign::middle;
  letter.colour = c_black;
  engine().gfx().text(g.display_width / 2, g.display_height / 2, exercise_text, letter);
}
