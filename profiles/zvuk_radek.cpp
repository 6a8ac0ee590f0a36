/*
 * Shows and changes one part of the sound, the one that cast names. zapnuto and hlasitost return
 * references into the global state, so taps and drawing work on the same numbers and the row holds
 * no copy. A tap changes them, applies the levels, saves and then plays the sample, in that order,
 * so that the sample comes after the new level is applied.
 */
#include "profiles/zvuk_radek.h"

#include <cmath>

#include "core/global_state.h"
#include "core/save_file.h"
#include "core/shared_ops.h"
#include "profiles/controller_nastaveni_zvuku.h"

using namespace engine;

void zvuk_radek::on_create() {
  shape = Shape::rect(-row_w / 2, -row_h / 2, row_w / 2, row_h / 2);
  box_ = engine().assets().sprite("spr_checkbox");
  font_ = engine().assets().font("H2");
}

int& zvuk_radek::zapnuto() const {
  global_state& g = global();
  return cast == zvuk_cast::hlas ? g.zvuk_hlas : cast == zvuk_cast::efekty ? g.zvuk_efekty : g.zvuk_hudba;
}

int& zvuk_radek::hlasitost() const {
  global_state& g = global();
  return cast == zvuk_cast::hlas ? g.hlasitost_hlas : cast == zvuk_cast::efekty ? g.hlasitost_efekty : g.hlasitost_hudba;
}

void zvuk_radek::on_tap() {
  Engine& e = engine();
  if (fader_locked(e)) return;
  const float px = e.pointer().room_x - x;
  // The switch answers from -250 to -90 and the bars from 5 to 555, so the two zones cannot
  // overlap.
  if (std::fabs(px - switch_x) < 80) {
    zapnuto() = zapnuto() ? 0 : 1;
  } else if (px > bars_x - bar_step / 2 && px < bars_x + bar_step * (steps - 0.5f)) {
    // Rounds to the nearest bar: px 290 gives 230 / 110 = 2.09, so step 3 and volume 60. The clamp
    // below catches rounding at the outer edges.
    int step = static_cast<int>(std::lround((px - bars_x) / bar_step)) + 1;
    hlasitost() = std::clamp(step, 1, steps) * (100 / steps);
    zapnuto() = 1;  // choosing a volume means wanting to hear it
  } else {
    return;
  }
  apply_sound_levels(e);
  save(e);
  sample();
}

void zvuk_radek::sample() {
  Engine& e = engine();
  if (!zapnuto()) return;
  switch (cast) {
    case zvuk_cast::hlas:
      e.audio().stop("ltr_a");
      e.audio().play("ltr_a", 10);
      break;
    case zvuk_cast::efekty:
      e.audio().play("click", 20);
      break;
    case zvuk_cast::hudba:
      if (auto* screen = e.first<controller_nastaveni_zvuku>()) screen->sample_music();
      break;
  }
}

void zvuk_radek::on_draw() {
  Gfx& gfx = engine().gfx();
  const Colour dark_blue = rgb(0x001938);
  gfx.round_rect(x - row_w / 2, y - row_h / 2, row_w, row_h, 25, c_white);
  gfx.round_rect_outline(x - row_w / 2 + 10, y - row_h / 2 + 10, row_w - 20, row_h - 20, 15, 3, rgb(0xC0C0C0));
  TextStyle style;
  style.font = font_;
  style.valign = VAlign::middle;
  style.colour = dark_blue;
  const char* name = cast == zvuk_cast::hlas ? "Hlas" : cast == zvuk_cast::efekty ? "Zvuky" : "Hudba";
  gfx.text(x - row_w / 2 + 50, y, name, style);
  gfx.sprite(box_, zapnuto() ? 1 : 0, x + switch_x, y, SpriteStyle{1.1f, 1.1f});
  for (int k = 0; k < steps; ++k) {
    const float bx = x + bars_x + bar_step * static_cast<float>(k);
    const float h = 40 + 20 * static_cast<float>(k);
    // At volume 60 the bars for 20, 40 and 60 light up. Switched off, all are grey though the
    // volume is kept.
    const bool lit = zapnuto() && hlasitost() >= (k + 1) * (100 / steps);
    gfx.round_rect(bx - 35, y + 55 - h, 70, h, 12, lit ? rgb(0xFB8500) : rgb(0xD9D9D9));
  }
}
