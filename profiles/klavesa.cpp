/*
 * One key of the on-screen keyboard: a tap passes znak to the editor's pis, and on_draw paints a
 * delete arrow, a space bar line or the letter itself.
 */
#include "profiles/klavesa.h"

#include "core/shared_ops.h"
#include "profiles/controller_profil_upravit.h"

using namespace engine;

void klavesa::set_width(float w) {
  key_w = w;
  // Keeps the tap area the size of the drawn key, so change the width through this method, not by
  // key_w alone.
  shape = Shape::rect(-key_w / 2, -key_h / 2, key_w / 2, key_h / 2);
}

void klavesa::on_create() {
  set_width(key_w);
  font_ = engine().assets().font("H3");
}

void klavesa::on_tap() {
  Engine& e = engine();
  auto* editor = e.first<controller_profil_upravit>();
  // potvrzeni keeps the keys still while the delete question covers them.
  if (!editor || editor->potvrzeni || fader_locked(e)) return;
  sound_f(e, "click");
  editor->pis(znak);
}

void klavesa::on_draw() {
  Gfx& gfx = engine().gfx();
  const Colour ink = rgb(0x001938);
  gfx.round_rect(x - key_w / 2, y - key_h / 2 + 5, key_w, key_h, 18, rgb(0x177C99));
  gfx.round_rect(x - key_w / 2, y - key_h / 2, key_w, key_h, 18, c_white);
  if (znak == mazat) {
    // An arrow pointing back, drawn: the letter font has no such sign.
    gfx.line(x - 28, y, x + 28, y, 7, ink);
    gfx.line(x - 30, y, x - 8, y - 20, 7, ink);
    gfx.line(x - 30, y, x - 8, y + 20, 7, ink);
    return;
  }
  if (znak == " ") {
    // 60 in from each end: the 560 wide space bar gets a line of 440.
    gfx.line(x - key_w / 2 + 60, y + 18, x + key_w / 2 - 60, y + 18, 6, ink);
    return;
  }
  TextStyle style;
  style.font = font_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = ink;
  gfx.text(x, y, znak, style);
}
