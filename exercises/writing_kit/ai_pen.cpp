#include "exercises/writing_kit/ai_pen.h"

using namespace engine;

namespace {

DotLayer& ink_dots(Engine& e) { return e.gfx().layers().at(ai_pen::ink_layer); }

}  // namespace

void ai_pen::on_create() {
  shape = Shape::circle(dot_radius);
  DotLayer& layer = ink_dots(engine());
  if (dynamic_cast<ai_pen*>(engine().find(layer.keeper)))
    layer.dots.push_back(Dot{x, y});
  else
    take_layer();  // the first dot of a tracing, or after a wipe
}

bool ai_pen::keeps_layer() const { return ink_dots(engine()).keeper == id(); }

void ai_pen::take_layer() {
  Engine& e = engine();
  e.gfx().layers().clear(ink_layer);
  DotLayer& layer = ink_dots(e);
  layer.radius = dot_radius, layer.colour = ink_colour, layer.keeper = id();
  for (const ai_pen* pen : e.each<ai_pen>()) layer.dots.push_back(Dot{pen->x, pen->y});
}

void ai_pen::on_late_update() {
  // A pen that went takes its dot with it: the layer is laid again from those left.
  DotLayer& layer = ink_dots(engine());
  if (keeps_layer()) {
    if (layer.dots.size() != static_cast<std::size_t>(engine().count<ai_pen>())) take_layer();
  } else if (!dynamic_cast<ai_pen*>(engine().find(layer.keeper))) {
    take_layer();
  }
}

void ai_pen::on_draw() {
  if (keeps_layer()) engine().gfx().dots(ink_layer, alpha);
}
