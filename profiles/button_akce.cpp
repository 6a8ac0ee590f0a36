/*
 * Takes a tap from release to action: on_release checks the locks and puts the parental gate in
 * front when brana is set, and spust then either calls fire() or runs akce at once. action() runs
 * the same akce for the fire() path.
 */
#include "profiles/button_akce.h"

#include "about/controller_parental_gate.h"
#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

void button_akce::on_press() {
  if (engine().exists<controller_parental_gate>()) return;
  button_parent::on_press();
}

void button_akce::on_release() {
  Engine& e = engine();
  if (button_lock || fader_locked(e) || e.exists<controller_parental_gate>()) return;
  alpha = 1;
  if (!button_activated || !global().mouse_archer) return;
  button_activated = false;
  if (brana.empty()) {
    spust();
    return;
  }
  sound_f(e, "click");
  // The callback finds the button again by its id, so an answer given after the button has gone
  // does nothing.
  InstanceId me = id();
  Engine* en = &e;
  if (auto* gate = controller_parental_gate::open(e, [me, en] {
        if (auto* b = dynamic_cast<button_akce*>(en->find(me))) b->spust();
      }))
    gate->heading = brana;
}

void button_akce::spust() {
  if (zmena_obrazovky) {
    fire();
    return;
  }
  sound_f(engine(), "click");
  if (akce) akce(engine());
}

void button_akce::action() {
  if (akce) akce(engine());
}

void button_akce::set_font(const char* font) { button_font = engine().assets().font(font); }

void button_akce::set_enabled(bool on) {
  button_lock = !on;
  alpha = on ? 1 : 0.4f;
}
