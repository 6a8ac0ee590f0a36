/*
 * Gives the cube its square touch shape and draws it as a rounded square with the letter centred.
 * Both are measured from the cube's position by int_cube_size.
 */
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"

#include "language/czech_alphabet.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {
constexpr float cube_corner = 35;
constexpr float letter_scale = 0.8f;  // a small letter's tail (g, p, y) stays inside the cube
}  // namespace

void usp_interactiver_k::on_create() {
  // Measured once, at creation: a later change of int_cube_size would alter the drawing but not
  // the touch area.
  shape = Shape::rect(-int_cube_size, -int_cube_size, int_cube_size, int_cube_size);
}

void usp_interactiver_k::on_draw() {
  Gfx& gfx = engine().gfx();
  const float side = 2 * int_cube_size;
  gfx.round_rect(x - int_cube_size, y - int_cube_size, side, side, cube_corner, c_white);
  TextStyle letter;
  letter.font = engine().assets().font("letter");
  letter.halign = HAlign::center;
  letter.valign = VAlign::middle;
  letter.colour = dark_blue;
  letter.scale_x = letter.scale_y = letter_scale * one_letter_room_scale(int_cube_text);
  gfx.text(x, y, int_cube_text, letter);
}
