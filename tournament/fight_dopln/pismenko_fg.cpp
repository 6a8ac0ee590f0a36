/*
 * Carries one letter from press to release. A press sets exercise_hodl, each update then follows
 * the pointer, and the release hands the text and id to the commanding fight_dopln, which judges
 * the drop from its own timer.
 */
#include "tournament/fight_dopln/pismenko_fg.h"

#include "tournament/fight_dopln/fight_dopln.h"

using namespace engine;

void pismenko_fg::on_create() {
  home_x_ = x, home_y_ = y;
  // The cell around the glyph: a finger's width either side of a capital.
  shape = Shape::rect(-90, -95, 90, 95);
}

void pismenko_fg::on_press() {
  if (lock || !round_takes_results(engine())) return;
  exercise_hodl = true;
  depth = depth_held;
}

void pismenko_fg::on_update() {
  if (!exercise_hodl) return;
  x = engine().pointer().room_x;
  y = engine().pointer().room_y;
}

void pismenko_fg::on_release_anywhere() {
  depth = depth_resting;
  // A release that ends no drag of this letter only resets the depth and reports nothing.
  if (!exercise_hodl) return;
  exercise_hodl = false;
  auto* game = dynamic_cast<fight_dopln*>(engine().find(commander));
  if (!game) {
    go_home();
    return;
  }
  // Both fields must be set before the check runs, as it reads the text to judge and the id to
  // find the letter.
  game->exercise_text_ext = exercise_text;
  game->exercise_dropped = id();
  game->set_timer(fight_dopln::timer_check, 1);
}

void pismenko_fg::go_home() {
  exercise_hodl = false;
  x = home_x_, y = home_y_;
  depth = depth_resting;
}

void pismenko_fg::on_draw() {
  TextStyle letter;
  letter.font = engine().assets().font("H0");
  letter.halign = HAlign::center;
  letter.valign = VAlign::middle;
  letter.colour = drc == 1 ? rgb(0xFF0000) : c_black;
  engine().gfx().text(x, y, exercise_text, letter);
}
