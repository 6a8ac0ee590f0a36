/*
 * Draws the active child's animal picture as a button, with the name under it scaled by text_fit
 * for name_width.
 */
#include "ui/button_profil.h"

#include "core/profily.h"
#include "ui/text_fit.h"

using namespace engine;

void button_profil::on_create() {
  button_parent::on_create();
  sprite = engine().assets().sprite(zvire_sprite(aktivni_profil()->zvire));
  scale_x = scale_y = picture_scale;
  // 100 * 0.65 gives a radius of 65.
  const float r = 100 * picture_scale;
  shape = Shape::circle(r);
}

void button_profil::on_draw() {
  draw_picture();
  const std::string& jmeno = aktivni_profil()->jmeno;
  if (jmeno.empty()) return;
  TextStyle style;
  style.font = button_font;
  style.halign = HAlign::center;
  style.valign = VAlign::top;
  style.colour = rgb(0x001938);
  style.scale_x = style.scale_y = text_fit(engine(), button_font, jmeno, name_width);
  // The name's top lies 65 + 6 = 71 below the centre.
  engine().gfx().text(x, y + 100 * picture_scale + 6, jmeno, style);
}
