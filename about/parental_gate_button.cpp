/*
 * Passes a pressed digit to the gate controller and keeps no part of the answer itself. Its colour
 * and lock are public fields, read afresh at each draw and press.
 */
#include "about/parental_gate_button.h"

#include <string>

#include "about/controller_parental_gate.h"
#include "core/shared_ops.h"

using namespace engine;

void parental_gate_button::on_create() {
  shape = Shape::rect(-size / 2, -size / 2, size / 2, size / 2);
  font_ = engine().assets().font("H2");
}

void parental_gate_button::on_press() {
  Engine& e = engine();
  // Checked before the sound, so a locked key gives no click either.
  if (gw_lock || fader_locked(e)) return;
  sound_f(e, "click");
  if (auto* gate = e.first<controller_parental_gate>()) gate->type_digit(gw_button);
}

void parental_gate_button::on_draw() {
  Gfx& gfx = engine().gfx();
  gfx.round_rect(x - size / 2, y - size / 2, size, size, 25, gw_color);
  TextStyle style;
  style.font = font_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = rgb(0x001938);
  gfx.text(x, y, std::to_string(gw_button), style);
}
