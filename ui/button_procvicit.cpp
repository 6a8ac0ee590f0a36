/*
 * Starts or ends a letter practice on a clean tap and rebuilds the caption to match. The tap works
 * on the spot: it replaces the parent's release, so there is no fade, lock or delayed action.
 */
#include "ui/button_procvicit.h"

#include "core/global_state.h"
#include "core/letter_practice.h"
#include "core/shared_ops.h"

using namespace engine;

bool button_procvicit::wanted() {
  const global_state& g = global();
  return g.practice.active() || !g.pismena.shaky_letters().empty();
}

void button_procvicit::on_create() {
  button_parent::on_create();
  scale_x = 1.35f;
  // The camera offset is added to this fixed place on each update, so it never accumulates.
  home_x_ = x, home_y_ = y;
  caption();
}

void button_procvicit::caption() {
  const letter_practice& p = global().practice;
  if (!p.active()) {
    button_text = "Procvičit nejistá písmena";
    return;
  }
  std::string letters;
  for (char c : p.letters) {
    // The letters "ABC" read "Procvičujeme: A B C".
    if (!letters.empty()) letters += " ";
    letters += c;
  }
  button_text = "Procvičujeme: " + letters;
}

void button_procvicit::on_release() {
  Engine& e = engine();
  if (button_lock || fader_locked(e)) return;
  alpha = 1;
  if (!button_activated || !global().mouse_archer) return;
  button_activated = false;
  sound_f(e, "click");
  global_state& g = global();
  if (g.practice.active()) end_practice();
  else start_practice(practice_letters_for(g.pismena));
  caption();
}

void button_procvicit::on_late_update() {
  x = home_x_ + engine().camera().x;
  y = home_y_ + engine().camera().y;
}
