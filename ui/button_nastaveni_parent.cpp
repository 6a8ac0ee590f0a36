#include "ui/button_nastaveni_parent.h"

using namespace engine;

void button_nastaveni_parent::on_create() {
  if (depth == 0) depth = -100;
  checkbox_ = engine().assets().sprite("spr_checkbox");
  caption_font_ = engine().assets().font("H2");
  // The box and the caption to its right; half the height of a row, so rows 150 apart
  // never share a tap.
  shape = Shape::rect(-230, -38, 760, 38);
}

void button_nastaveni_parent::draw_caption(float cx, float cy, HAlign align, FontId font) const {
  TextStyle style;
  style.font = font;
  style.halign = align;
  style.valign = VAlign::middle;
  style.colour = rgb(0x001938);
  style.alpha = 0.7f;
  engine().gfx().text(cx, cy, button_text, style);
  engine().gfx().text(cx + 2, cy + 1, button_text, style);
}

void button_nastaveni_parent::on_draw() {
  draw_caption(x - 100, y, HAlign::left, caption_font_);
  engine().gfx().sprite(checkbox_, shown_value(), x - 180, y);
}
