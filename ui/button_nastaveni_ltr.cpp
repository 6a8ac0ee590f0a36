#include "ui/button_nastaveni_ltr.h"

#include <algorithm>
#include <cmath>

#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

void button_nastaveni_ltr::on_create() {
  if (depth == 0) depth = -100;
  letters_ = engine().assets().sprite("spr_letters");
  global_state& g = global();
  g.param_ltr = std::clamp(g.param_ltr, 0, 25);
  home_ = x;
  strip_x_ = home_ - spacing * static_cast<float>(g.param_ltr);
  button_mouse_moove = button_mouse_target = strip_x_;
}

void button_nastaveni_ltr::on_press_anywhere() {
  const Pointer& p = engine().pointer();
  if (p.room_x >= global().display_width / 2 + 150) return;  // the right half belongs to the start button
  button_mouse_activated = true;
  button_mouse_point = p.room_x;
  button_mouse_offset = strip_x_;
}

void button_nastaveni_ltr::on_hold_anywhere() {
  if (!button_mouse_activated) return;
  float wanted = button_mouse_offset + (engine().pointer().room_x - button_mouse_point);
  button_mouse_moove = std::clamp(wanted, -9650.0f, home_ + 200);
}

button_nastaveni_ltr::Eased button_nastaveni_ltr::eased() const {
  float d = home_ - strip_x_;
  float s = spacing * (std::floor((d - 200) / spacing) + 1);  // the nearest letter; halfway goes up
  s = std::clamp(s, 0.0f, 10000.0f);
  Eased e;
  e.target = -s;
  e.moove = button_mouse_moove + (home_ - s - button_mouse_moove) * 0.1f;
  e.strip = strip_x_ + (e.moove - strip_x_) * 0.2f;
  e.letter = static_cast<int>(s / spacing);
  return e;
}

void button_nastaveni_ltr::on_update() {
  Eased e = eased();
  button_mouse_target = e.target;
  button_mouse_moove = e.moove;
  strip_x_ = e.strip;
  global().param_ltr = e.letter;
}

// The easing has come to where a step no longer changes a bit of it.
bool button_nastaveni_ltr::at_rest() const {
  Eased e = eased();
  return !button_mouse_activated && e.target == button_mouse_target && e.moove == button_mouse_moove &&
         e.strip == strip_x_ && e.letter == global().param_ltr;
}

void button_nastaveni_ltr::on_release_anywhere() {
  if (!button_mouse_activated) return;
  sound_f(engine(), "click");
  button_mouse_activated = false;
}

void button_nastaveni_ltr::on_draw() {
  Gfx& gfx = engine().gfx();
  TextStyle caption;
  caption.font = engine().assets().font("H2");
  caption.halign = HAlign::center;
  caption.valign = VAlign::middle;
  caption.colour = rgb(0x001938);
  caption.alpha = 0.7f;
  gfx.text(home_ + 50, y + 260, button_text, caption);
  gfx.text(home_ + 50, y + 261, button_text, caption);
  float d = home_ - strip_x_;
  for (int i = 0; i < 26; ++i) {
    float a = 1 - std::fabs(d - spacing * static_cast<float>(i)) / 500;
    if (a <= 0) continue;
    float scale = 0.5f + 0.5f * a;
    gfx.sprite(letters_, i, strip_x_ + spacing * static_cast<float>(i), y, SpriteStyle{scale, scale, 0, c_white, a});
  }
}
