#include "exercises/writing_kit/ai_pen.h"

using namespace engine;

void ai_pen::on_create() { shape = Shape::circle(dot_radius); }

void ai_pen::on_draw() { engine().gfx().circle(x, y, dot_radius, ink_colour, alpha); }
