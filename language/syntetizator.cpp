/*
 * Spells synth_text into letter indices one tick after creation, so a text its creator sets right
 * after create is the one shown, and draws their pictures in a row.
 */
#include "language/syntetizator.h"

#include "language/letters.h"

void syntetizator::on_create() {
  letters_ = engine().assets().sprite("spr_letters");
  set_timer(timer_spell, 1);
}

void syntetizator::on_timer(int timer) {
  if (timer == timer_spell) indices_ = syntetizator_array(synth_text);
}

int letter_picture_frame(int index) {
  if (index >= 0 && index <= 25) return index;
  std::string letter = syntetizator_char_rev(index);
  if (letter == "-1") return -1;
  return syntetizator_char(s2n(v2ss(letter)));
}

void syntetizator::on_draw() {
  float px = x;
  for (int index : indices_) {
    int f = letter_picture_frame(index);
    if (f >= 0) engine().gfx().sprite(letters_, f, px, y, engine::SpriteStyle{0.3f, 0.3f});
    // Moves on even without a picture, which leaves a gap.
    px += 150;
  }
}
