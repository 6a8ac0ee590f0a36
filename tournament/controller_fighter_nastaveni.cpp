/*
 * Resets the shared match state and lays out the ready screen. The reset runs on creation, before
 * the start button exists, so a match entered through that button begins at the first round with
 * no star left from an earlier one.
 */
#include "tournament/controller_fighter_nastaveni.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "tournament/tournament_rounds.h"
#include "ui/button_menu_start.h"
#include "ui/button_nastaveni_hacky.h"
#include "ui/button_zpet.h"

using namespace engine;

void controller_fighter_nastaveni::on_create() {
  log_line("Controller: fighter_nastaveni");
  Engine& e = engine();
  global_state& g = global();
  g.exercise_select_id = round_first_id;
  // Replaces the whole row whatever its earlier length, so every slot starts at 0, the value that
  // stands for no result yet.
  g.stars_f.assign(stars_f_size, 0);
  float cx = g.display_width / 2, cy = g.display_height / 2;
  auto* start = e.create<button_menu_start>(cx, cy, 0);
  start->button_text = "Teď!";
  start->button_room = "fighter_fight";
  e.create<button_zpet>(cx, cy + 400, 0);
  // The letter games may use the 42 letters (Č, Ř, Š, …, CH) when a parent ticks them.
  e.create<button_nastaveni_hacky>(cx - 330, cy + 230, 0);
}

void controller_fighter_nastaveni::on_draw() {
  TextStyle style;
  style.font = engine().assets().font("H0");
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = c_black;
  engine().gfx().text(global().display_width / 2, 300, "Připravit, pozor…", style);
}
