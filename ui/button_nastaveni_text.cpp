/*
 * Draws just a left-aligned caption, starting 100 left of its own position.
 */
#include "ui/button_nastaveni_text.h"

void button_nastaveni_text::on_create() {
  button_nastaveni_parent::on_create();
  shape = {};  // nothing to tap
}

void button_nastaveni_text::on_draw() { draw_caption(x - 100, y, engine::HAlign::left, caption_font_); }
