/*
 * Turns a card on a press and fades between its two faces. on_press sets the flags and reports to
 * the controller, on_update moves the fade towards the activated flag, and on_draw mixes the faces
 * by that fade. The card never turns itself back: the controller clears its flags.
 */
#include "exercises/pexeco/pexeso.h"

#include <algorithm>

#include "core/shared_ops.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {
constexpr float corner = 35, frame_corner = 25, frame_inset = 5, frame_width = 6;
constexpr int speak_lead_in = 1;
}  // namespace

// The touch square is 220 wide and columns stand 230 apart, which leaves 10 between neighbours.
void pexeso::on_create() { shape = Shape::rect(-touch_half, -touch_half, touch_half, touch_half); }

void pexeso::on_update() {
  float target = pexeso_activated ? 1.0f : 0.0f;
  // The clamps make the fade end on exactly 0 or 1 despite rounding, and on_draw relies on that to
  // leave out the hidden face.
  if (pexeso_activated_alpha < target) pexeso_activated_alpha = std::min(target, pexeso_activated_alpha + turn_step);
  else pexeso_activated_alpha = std::max(target, pexeso_activated_alpha - turn_step);
}

void pexeso::on_press() {
  Engine& e = engine();
  if (pexeso_lock || task_over(e) || fader_locked(e)) return;
  // Must be set before card_turned, which counts the locked cards to tell the first from the
  // second.
  pexeso_lock = true;
  pexeso_activated = true;
  speak(synth_alphabet(e, pexeso_id), speak_lead_in);  // its name, as letters are named
  if (auto* table = e.first<controller_pexeco>()) table->card_turned(pexeso_id);
}

void pexeso::on_draw() {
  Gfx& gfx = engine().gfx();
  const float a = pexeso_activated_alpha, side = 2 * pexeso_size;
  const float left = x - pexeso_size, top = y - pexeso_size;
  const float inner = side - 2 * frame_inset;
  TextStyle text;
  text.font = engine().assets().font("H0");
  text.halign = HAlign::center;
  text.valign = VAlign::middle;
  // During a turn both faces are drawn: at 0.3 the back has alpha 0.7 and the front 0.3.
  if (a < 1) {
    gfx.round_rect(left, top, side, side, corner, pexeso_color_1, 1 - a);
    gfx.round_rect_outline(left + frame_inset, top + frame_inset, inner, inner, frame_corner, frame_width, c_white,
                           0.3f * (1 - a));
    text.colour = c_white;
    text.alpha = 0.3f * (1 - a);
    gfx.text(x, y, "?", text);
  }
  if (a > 0) {
    gfx.round_rect(left, top, side, side, corner, pexeso_color_2, a);
    gfx.round_rect_outline(left + frame_inset, top + frame_inset, inner, inner, frame_corner, frame_width, dark_blue, a);
    text.colour = dark_blue;
    text.alpha = a;
    // The scale is set only for the letter, so the question mark above keeps its normal size.
    text.scale_x = text.scale_y = one_letter_room_scale(pexeso_id);
    gfx.text(x, y, pexeso_id, text);
  }
}
