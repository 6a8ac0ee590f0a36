/*
 * Leads from the about page to the letter map by way of the parental gate. The gate's callback
 * finds the button again by its id and fires it, and action() changes the screen.
 */
#include "about/button_mapa_pismen.h"

#include "about/controller_parental_gate.h"
#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

void button_mapa_pismen::on_create() {
  button_parent::on_create();
  button_text = "Mapa písmen";
  scale_x = scale_y = 0.8f;  // for the parent, not a thing a child is drawn to
  home_x_ = x, home_y_ = y;
}

void button_mapa_pismen::on_press() {
  if (engine().exists<controller_parental_gate>()) return;  // the gate covers the page
  button_parent::on_press();
}

void button_mapa_pismen::on_release() {
  Engine& e = engine();
  if (button_lock || fader_locked(e) || e.exists<controller_parental_gate>()) return;
  alpha = 1;
  if (!button_activated || !global().mouse_archer) return;
  button_activated = false;
  sound_f(e, "click");
  const InstanceId me = id();
  controller_parental_gate::open(e, [me, &e] {
    if (auto* self = dynamic_cast<button_mapa_pismen*>(e.find(me))) self->fire();
  });
}

// Adds the camera's offset to the place the button was created at: with a home y of 80 and the
// camera at 500 it stands at 580.
void button_mapa_pismen::on_late_update() {
  x = home_x_ + engine().camera().x;
  y = home_y_ + engine().camera().y;
}

void button_mapa_pismen::action() { engine().goto_screen("mapa_pismen"); }
