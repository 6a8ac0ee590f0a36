/*
 * Draws both lines centred on the display, with one style whose font alone changes between the
 * heading and the letter.
 */
#include "tournament/letter_to_find.h"

#include "core/global_state.h"

using namespace engine;

void draw_letter_to_find(Engine& e, const std::string& letter) {
  TextStyle style;
  style.halign = HAlign::center;
  style.valign = VAlign::top;
  style.font = e.assets().font("H3");
  float cx = global().display_width / 2;
  e.gfx().text(cx, 235, "Najdi písmenko", style);
  style.font = e.assets().font("H0");
  e.gfx().text(cx, 300, letter, style);
}
