/*
 * Shows one letter of the picker and, on a tap, writes its new state straight into the excluded
 * set it belongs to. Each accepted tap also clears the picker's error state and unlocks the check
 * buttons, so the changed choice can be tried again.
 */
#include "ui/pismenkar_pismenko.h"

#include <algorithm>

#include "core/shared_ops.h"
#include "ui/button_menu_check_letter.h"
#include "ui/controller_procvicovani_pismenkar.h"
#include "ui/letter_sets.h"

using namespace engine;

void pismenkar_pismenko::on_create() {
  if (depth == 0) depth = -100;
  shape = Shape::rect(-70, -80, 70, 80);  // rows 160 apart and 180 apart: no overlap
  if (marked_letters_on(selected_exercise())) shape = Shape::rect(-70, -70, 70, 70);  // the 42, 150 apart
}

void pismenkar_pismenko::on_tap() {
  auto* picker = engine().first<controller_procvicovani_pismenkar>();
  if (fader_locked(engine()) || (picker && picker->picker_accepted)) return;
  sound_f(engine(), "pup");
  std::string& set = edited_letter_set();
  if (letter_marked) {
    // Flipped first, so the call below already stores the new state.
    letter_active = !letter_active;
    set_marked_letter_excluded(letter_text, !letter_active);
  } else if (letter_active) {
    letter_active = false;
    set += letter_text;
  } else {
    letter_active = true;
    // The plain set is letters side by side: switching B back on turns "ABC" into "AC", and every
    // copy goes. A text longer than one byte erases nothing, so it cannot take out a letter that
    // shares its first byte.
    std::erase_if(set, [this](char c) { return letter_text.size() == 1 && c == letter_text[0]; });
  }
  if (picker) picker->exercise_possible = true;
  for (auto* check : engine().each<button_menu_check_letter>()) {
    check->button_lock = false;
    check->alpha = 1;
  }
}

void pismenkar_pismenko::on_draw() {
  TextStyle style;
  style.font = engine().assets().font("letter");
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = c_black;
  style.alpha = letter_active ? 1 : 0.3f;
  // The 42 in the room of 26; CH, two glyphs wide, a little smaller to keep clear of H and I.
  if (marked_letters_on(selected_exercise())) style.scale_x = style.scale_y = marked_scale * (letter_text == "CH" ? 0.75f : 1);
  engine().gfx().text(x, y, letter_text, style);
}
