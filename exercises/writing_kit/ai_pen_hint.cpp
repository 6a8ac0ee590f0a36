/*
 * Draws one circle at its current alpha, which ai_shower lowers while fading.
 */
#include "exercises/writing_kit/ai_pen_hint.h"

void ai_pen_hint::on_draw() { engine().gfx().circle(x, y, dot_radius, trail_colour, alpha); }
