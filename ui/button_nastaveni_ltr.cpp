/*
 * Runs the letter wheel from the place of its strip, strip_x_, from which the chosen letter is
 * worked out. A drag sets button_mouse_moove; each update pulls that towards the nearest letter
 * and lets the strip chase it, then writes the letter to the global state. eased() computes such a
 * step without changing anything, so on_update can apply it and at_rest can compare against it.
 */
#include "ui/button_nastaveni_ltr.h"

#include <algorithm>
#include <cmath>

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "exercises/items/letter_illustration.h"
#include "language/czech_alphabet.h"
#include "ui/letter_sets.h"

using namespace engine;

void button_nastaveni_ltr::on_create() {
  if (depth == 0) depth = -100;
  letters_ = engine().assets().sprite("spr_letters");
  global_state& g = global();
  // Both indices place the strip and pick letters, so values out of range are brought back first.
  g.param_ltr = std::clamp(g.param_ltr, 0, 25);
  g.param_ltr_hacky = std::clamp(g.param_ltr_hacky, 0, static_cast<int>(alphabet_size) - 1);
  home_ = x;
  marked_ = marked_letters_on(selected_exercise());
  // Letter i is drawn at strip_x_ + 400 * i, so letter 3 stands at home when the strip starts 1200
  // to its left. The easing values start at the same place, so the wheel opens without moving.
  strip_x_ = home_ - spacing * static_cast<float>(marked_ ? g.param_ltr_hacky : g.param_ltr);
  button_mouse_moove = button_mouse_target = strip_x_;
}

void button_nastaveni_ltr::on_press_anywhere() {
  const Pointer& p = engine().pointer();
  if (p.room_x >= global().display_width / 2 + 150) return;  // the right half belongs to the start button
  button_mouse_activated = true;
  button_mouse_point = p.room_x;
  // Keeping the strip's place at the press makes the drag relative, so the strip does not jump to
  // the finger.
  button_mouse_offset = strip_x_;
}

void button_nastaveni_ltr::on_hold_anywhere() {
  if (!button_mouse_activated) return;
  float wanted = button_mouse_offset + (engine().pointer().room_x - button_mouse_point);
  float lowest = marked_ ? home_ - spacing * static_cast<float>(alphabet_size - 1) - 200 : -9650.0f;
  // The strip can be pulled 200, half a spacing, past the first letter; the easing then brings it
  // back.
  button_mouse_moove = std::clamp(wanted, lowest, home_ + 200);
}

void button_nastaveni_ltr::follow_marked_letters() {
  // The exercise's marked letters ticked or unticked here: the wheel holds the 42 or the
  // 26 and keeps the letter it stood at where it can.
  global_state& g = global();
  bool marked = marked_letters_on(selected_exercise());
  // Without a change the strip must be left alone, or each update would undo the drag and the
  // easing.
  if (marked == marked_) return;
  marked_ = marked;
  if (marked) {
    // The two alphabets number their letters differently, so the letter is looked up by its text
    // and its index is not carried over.
    g.param_ltr_hacky = alphabet_position(std::string(1, static_cast<char>('A' + std::clamp(g.param_ltr, 0, 25))));
  } else {
    const alphabet_letter& l = czech_alphabet()[static_cast<std::size_t>(std::clamp(g.param_ltr_hacky, 0, int(alphabet_size) - 1))];
    // A marked letter has no place among the 26; param_ltr then keeps the value it had.
    if (!is_marked_letter(l.capital)) g.param_ltr = l.capital[0] - 'A';
  }
  strip_x_ = home_ - spacing * static_cast<float>(marked ? g.param_ltr_hacky : g.param_ltr);
  button_mouse_moove = button_mouse_target = strip_x_;
}

button_nastaveni_ltr::Eased button_nastaveni_ltr::eased() const {
  float d = home_ - strip_x_;
  // With the strip 500 left of home, (500 - 200) / 400 floors to 0 and gives letter 1, s = 400. At
  // exactly 200 the result is letter 1 as well, at 199 letter 0.
  float s = spacing * (std::floor((d - 200) / spacing) + 1);  // the nearest letter; halfway goes up
  // The clamp holds the goal on the first or last letter when the strip is dragged past either
  // end; 10000 is 25 spacings.
  s = std::clamp(s, 0.0f, marked_ ? spacing * static_cast<float>(alphabet_size - 1) : 10000.0f);
  Eased e;
  e.target = -s;
  // Easing in two stages: the guide covers a tenth of its way to the letter, then the strip a
  // fifth of its way to the guide. With both 100 from the goal, the guide comes to 90 and the
  // strip to 98.
  e.moove = button_mouse_moove + (home_ - s - button_mouse_moove) * 0.1f;
  e.strip = strip_x_ + (e.moove - strip_x_) * 0.2f;
  e.letter = static_cast<int>(s / spacing);
  return e;
}

// The chosen letter: param_ltr, or param_ltr_hacky among the 42.
int& button_nastaveni_ltr::chosen() const { return marked_ ? global().param_ltr_hacky : global().param_ltr; }

void button_nastaveni_ltr::on_update() {
  // Must come first, since eased() relies on marked_ and strip_x_ fitting the current alphabet.
  follow_marked_letters();
  Eased e = eased();
  button_mouse_target = e.target;
  button_mouse_moove = e.moove;
  strip_x_ = e.strip;
  chosen() = e.letter;
}

// The easing has come to where a step no longer changes a bit of it.
bool button_nastaveni_ltr::at_rest() const {
  Eased e = eased();
  // A held finger or a changed marked-letters switch also counts as unrest, so on_update still
  // gets to handle them.
  return !button_mouse_activated && e.target == button_mouse_target && e.moove == button_mouse_moove &&
         e.strip == strip_x_ && e.letter == chosen() && marked_ == marked_letters_on(selected_exercise());
}

void button_nastaveni_ltr::on_release_anywhere() {
  // A press that began on the start button's side never activated the wheel, so its release makes
  // no click.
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
  // The second drawing, one unit lower, thickens the translucent caption.
  gfx.text(home_ + 50, y + 261, button_text, caption);
  float d = home_ - strip_x_;
  const int count = marked_ ? static_cast<int>(alphabet_size) : 26;
  for (int i = 0; i < count; ++i) {
    // Opacity falls off with the distance from home: 1 at home, 0.2 for a neighbour 400 away,
    // nothing from 500 on. That neighbour is drawn at scale 0.6.
    float a = 1 - std::fabs(d - spacing * static_cast<float>(i)) / 500;
    if (a <= 0) continue;
    float scale = 0.5f + 0.5f * a;
    // The 26 letters are frames of one sprite, while the larger alphabet finds each picture by its
    // capital.
    auto [sprite, frame] = marked_ ? letter_picture(engine(), czech_alphabet()[static_cast<std::size_t>(i)].capital)
                                   : std::pair<SpriteId, int>{letters_, i};
    gfx.sprite(sprite, frame, strip_x_ + spacing * static_cast<float>(i), y, SpriteStyle{scale, scale, 0, c_white, a});
  }
}
