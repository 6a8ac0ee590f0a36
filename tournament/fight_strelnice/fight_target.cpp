/*
 * Waits hidden and locked until its delay runs out, then appears with a sound and accepts a press.
 * The press passes the target to fight_strelnice::hit, which compares the letters and sets
 * target_state, and that state colours the rings.
 */
#include "tournament/fight_strelnice/fight_target.h"

#include "core/shared_ops.h"
#include "tournament/fight_strelnice/fight_strelnice.h"

using namespace engine;

void fight_target::on_create() {
  visible = false;
  lock = true;
  shape = Shape::circle(radius);
}

void fight_target::on_update() {
  if (visible) return;
  // With show_of at 5, five updates count down and the sixth shows the target.
  if (show_of > 0) {
    --show_of;
    return;
  }
  visible = true;
  // A target that comes up after its volley was answered stays shut: one report a volley.
  const auto* range = engine().first<fight_strelnice>();
  lock = !range || range->volley_answered;
  sound_f(engine(), "pup");
}

void fight_target::on_press() {
  if (lock || !visible || !round_takes_results(engine())) return;
  if (auto* range = engine().first<fight_strelnice>()) range->hit(*this);
}

void fight_target::on_draw() {
  Gfx& gfx = engine().gfx();
  Colour state = target_state == 1 ? rgb(0x008000) : target_state == 2 ? rgb(0xFF0000) : c_black;
  gfx.rect(x - 12.5f, y, 25, 300, c_black);
  // Each smaller disc covers the middle of the one before, leaving coloured rings from 125 to 110
  // and from 100 to 85.
  gfx.circle(x, y, 125, state, 1, 64);
  gfx.circle(x, y, 110, c_white, 1, 64);
  gfx.circle(x, y, 100, state, 1, 64);
  gfx.circle(x, y, 85, c_white, 1, 64);
  TextStyle letter;
  letter.font = engine().assets().font("H0");
  letter.halign = HAlign::center;
  letter.valign = VAlign::middle;
  gfx.text(x, y, target_ltr, letter);
}
