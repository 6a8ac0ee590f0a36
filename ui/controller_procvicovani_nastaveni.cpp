#include "ui/controller_procvicovani_nastaveni.h"

#include <algorithm>

#include "core/global_state.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "ui/button_menu_start.h"
#include "ui/button_zpet.h"
#include "ui/exercise_catalogue.h"
#include "ui/setting_options.h"

using namespace engine;

void open_settings(Engine& e, int id, const std::string& name, SpriteId picture, std::vector<setting_option> options,
                   int setup_mode) {
  global_state& g = global();
  g.exercise_select_id = id;
  g.exercise_select_name = name;
  g.exercise_select_sprite = picture;
  g.exercise_select_setup_buttons = std::move(options);
  g.setup_mode = setup_mode;
  e.goto_screen("procvicovani_nastaveni");
}

void controller_procvicovani_nastaveni::on_create() {
  log_line("Controller: procvicovani_nastaveni");
  entered_with = save_entries();
  const global_state& g = global();
  exercise_name = g.exercise_select_name;
  setup_buttons = g.exercise_select_setup_buttons;
  setup_task = task_text(g.exercise_select_id);
  auto* start = engine().create<button_menu_start>(g.display_width / 2 + 500, g.display_height / 2 + 400, 0);
  if (g.setup_mode == 1) {
    start->button_room = "procvicovani_ctenar";
    start->button_text = "Otevřít pohádku";
  } else {
    start->button_room = "procvicovani_playroom";
    start->button_text = "Pusťme se do toho!";
  }
  engine().create<button_zpet>(g.display_width / 2 - 500, g.display_height / 2 + 400, 0);
  set_timer(timer_options, 1);
}

// Back, the Back key, the letter picker, or the window closing: a setting the parent
// changed here is kept whichever way the screen is left.
void controller_procvicovani_nastaveni::on_destroy() { save_if_changed(engine(), entered_with); }

void controller_procvicovani_nastaveni::on_timer(int timer) {
  if (timer != timer_options) return;
  const global_state& g = global();
  std::size_t n = setup_buttons.size();
  // The letter wheel with another option takes the room of three rows.
  if (n > 1 && std::find(setup_buttons.begin(), setup_buttons.end(), setting_option::letter_wheel) != setup_buttons.end()) n += 2;
  float y = n == 2 ? 450 : n == 3 ? 370 : n == 4 ? 310 : 500;
  setup_buttons_start_y = y;
  float left = g.display_width / 2 - 600, middle = g.display_width / 2 - 500;
  for (std::size_t k = 0; k < setup_buttons.size(); ++k) {
    const setting_option option = setup_buttons[k];
    make_setting_option(engine(), option, left, middle, y);
    y += 150;
    // The wheel's letters reach 150 above its row, so it stands a little further down, and
    // the two-line note takes more than one row.
    if (k + 1 < setup_buttons.size() &&
        (setup_buttons[k + 1] == setting_option::letter_wheel || option == setting_option::every_letter_note))
      y += 60;
  }
}

void controller_procvicovani_nastaveni::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  draw_title(engine(), g.display_width / 2, 100, exercise_name);
  TextStyle task;
  task.font = engine().assets().font("H3");
  task.halign = HAlign::center;
  task.colour = c_black;
  gfx.text(g.display_width / 2, 150, setup_task, task);
  gfx.sprite(g.exercise_select_sprite, 0, g.display_width / 2 + 500, g.display_height / 2);
}
