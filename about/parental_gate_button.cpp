#include "about/parental_gate_button.h"

#include <string>

#include "about/button_external.h"
#include "about/controller_parental_gate.h"
#include "core/shared_ops.h"

using namespace engine;

void parental_gate_button::on_create() {
  shape = Shape::rect(-size / 2, -size / 2, size / 2, size / 2);
  font_ = engine().assets().font("H2");
}

void parental_gate_button::on_press() {
  Engine& e = engine();
  if (gw_lock || fader_locked(e)) return;
  for (auto* b : e.each<parental_gate_button>()) b->gw_lock = true;
  if (gw_true) {
    e.audio().play("true", 0);
    gw_color = rgb(0x008000);
    set_timer(timer_right, answer_shown_for);
  } else {
    e.audio().play("false", 0);
    gw_color = rgb(0xFF0000);
    set_timer(timer_wrong, answer_shown_for);
  }
}

void parental_gate_button::on_timer(int timer) {
  Engine& e = engine();
  if (timer == timer_right) {
    auto* gate = e.first<controller_parental_gate>();
    auto then = gate ? gate->on_right : nullptr;
    controller_parental_gate::close(e);
    for (auto* link : e.each<button_external>()) link->set_timer(button_external::timer_open, 1);
    if (then) then();
  } else if (timer == timer_wrong) {
    // A wrong answer ends the attempt: the page comes back where it was, no link waits.
    controller_parental_gate::close(e);
    for (auto* link : e.each<button_external>()) {
      if (link->activate) e.camera().y = link->possave;
      link->activate = false;
    }
  }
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
