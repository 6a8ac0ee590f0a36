/*
 * Leads from each screen to the one above it through a map of screen names. A tap goes through the
 * parent's lock and fade; the delayed action() then lets a back_taker claim the step, does the
 * clean-up the current screen needs, and changes the screen. The button also follows the camera
 * and can fade in on a timer of its own.
 */
#include "ui/button_zpet.h"

#include "core/global_state.h"
#include "core/letter_practice.h"
#include "core/save_file.h"
#include "engine/log.h"
#include "ui/back_taker.h"
#include "ui/exercise_catalogue.h"
#include "ui/letter_sets.h"

using namespace engine;

void button_zpet::on_create() {
  button_parent::on_create();
  button_text = "Zpět";
  button_text_offset_x = 22;  // centred in the room right of the arrow
  home_x_ = x, home_y_ = y;
}

void button_zpet::on_late_update() {
  x = home_x_ + engine().camera().x;
  y = home_y_ + engine().camera().y;
}

void button_zpet::on_timer(int timer) {
  // Each run adds 0.1 to alpha and sets the timer again until alpha reaches 1.
  if (timer == timer_fade_in) {
    alpha += 0.1f;
    if (alpha < 1) set_timer(timer_fade_in, 1);
    return;
  }
  // Without this call the parent's timer_action would never reach action().
  button_parent::on_timer(timer);
}

std::string button_zpet::back_target(const std::string& screen) {
  const global_state& g = global();
  if (screen == "submenu") return "menu";
  if (screen == "procvicovani_seznam") return "submenu";
  // Id 99 goes back to the exercise list, id 100 to the story list.
  if (screen == "procvicovani_nastaveni") return g.exercise_select_id < 100 ? "procvicovani_seznam" : "procvicovani_seznam_pohadkar";
  if (screen == "procvicovani_pismenkar") return "procvicovani_nastaveni";
  if (screen == "procvicovani_playroom") return "procvicovani_seznam";
  if (screen == "procvicovani_ctenar") return "procvicovani_seznam_pohadkar";
  if (screen == "procvicovani_seznam_pohadkar") return "submenu";
  if (screen == "procvicovani_seznam_zakovska") return "menu";
  if (screen == "fighter_fight") return "procvicovani_seznam_fighter";
  if (screen == "procvicovani_seznam_fighter") return "submenu";
  if (screen == "fighter_nastaveni") return "procvicovani_seznam_fighter";
  if (screen == "plus") return "menu";
  if (screen == "profily") return "menu";
  if (screen == "profil_upravit" || screen == "nastaveni_zvuku") return "profily";
  if (screen == "mapa_pismen") return "plus";
  // The menu and unlisted names end here, and action() then stays on the screen.
  return {};
}

void review_prompt_if_due(Engine& e) {
  global_state& g = global();
  if (g.app_is_review) return;
  // The result can be null, so it is tested before review_on_leave is read.
  const exercise_entry* exercise = selected_exercise();
  bool due = (e.screen() == "procvicovani_playroom" && exercise && exercise->review_on_leave) ||
             (e.screen() == "fighter_fight" && g.exercise_select_id_fight == 0);
  if (!due) return;
  log_line("REVIEW");
  // Set and saved before the prompt opens, so a later call returns at the first check.
  g.app_is_review = true;
  save(e);
  e.platform().review_prompt();
}

void button_zpet::action() {
  Engine& e = engine();
  global_state& g = global();
  // The first taker that returns true ends the action: no set is restored, no screen changes and
  // the clips play on.
  for (back_taker* taker : e.each<back_taker>())
    if (taker->take_back(e)) return;
  const std::string& screen = e.screen();
  if (screen == "procvicovani_pismenkar") {
    // The letter sets go back to what they were when the picker opened, and so does "all
    // letters": the picker opens only when that box is unticked, so cancelling ticks it.
    g.letters_excluded = g.letters_excluded_temp;
    g.letters_excluded_nw = g.letters_excluded_nw_temp;
    g.letters_excluded_nw_hacky = g.letters_excluded_nw_hacky_temp;
    all_letters_flag(selected_letter_set()) = 1;
  }
  if (screen == "procvicovani_playroom" || screen == "fighter_fight") review_prompt_if_due(e);
  if (screen == "procvicovani_seznam") end_practice();  // a practice lasts while the list is its way in
  std::string target = back_target(screen);
  if (!target.empty()) e.goto_screen(target);
  // This also runs when the target was empty.
  for (const char* clip : {"bt_music", "winner"})
    if (e.audio().is_playing(clip)) e.audio().stop(clip);
}
