#include "exercises/items/pismenko.h"

#include "core/shared_ops.h"
#include "exercises/items/pismenko_commander.h"

using namespace engine;

void pismenko::on_create() {
  depth = depth_resting;
  start_x = x;
  start_y = y;
  set_cell(180);
}

void pismenko::set_cell(float width) { shape = Shape::rect(-width / 2, -90, width / 2, 90); }

void pismenko::on_press() {
  Engine& e = engine();
  if (!can_pick_up() || exercise_hodl || fader_locked(e) || result_panel_shown(e)) return;
  // Only the topmost letter under the finger, and never a second one at a time: two
  // letters held at once could leave a word that can never be finished.
  const Pointer& p = e.pointer();
  if (e.at_point<pismenko>(p.room_x, p.room_y) != this) return;
  for (const pismenko* other : e.each<pismenko>())
    if (other != this && other->exercise_hodl) return;
  exercise_hodl = true;
  depth = depth_held;
}

void pismenko::on_update() {
  const Pointer& p = engine().pointer();
  if (exercise_hodl && !reported_ && p.held) {
    x = p.room_x;
    y = p.room_y;
  }
}

void pismenko::on_release_anywhere() {
  depth = depth_resting;
  if (!exercise_hodl || reported_) return;
  pismenko_commander* c = judge();
  // Let go while the screen fades (the task is being left or skipped): it fills nothing.
  if (!c || fader_locked(engine())) {
    return_home();
    return;
  }
  reported_ = true;
  c->drop_report(*this);
}

void pismenko::return_home() {
  x = start_x;
  y = start_y;
  exercise_hodl = false;
  reported_ = false;
  depth = depth_resting;
}

pismenko_commander* pismenko::judge() const { return dynamic_cast<pismenko_commander*>(engine().find(commander)); }

void pismenko::on_draw() {
  TextStyle glyph;
  glyph.font = engine().assets().font("H0");
  glyph.halign = HAlign::center;
  glyph.valign = VAlign::middle;
  glyph.colour = c_black;
  glyph.scale_x = glyph.scale_y = glyph_scale;
  engine().gfx().text(x, y, exercise_text, glyph);
}
