#include "ui/button_nastaveni_lvl.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

void button_nastaveni_lvl::on_tap() {
  sound_f(engine(), "click");
  int& level = global().param_level;
  level = level < button_level ? level + 1 : 1;
}

void button_nastaveni_lvl::on_draw() {
  button_nastaveni_parent::on_draw();
  // The level stands inside its empty box, small enough to leave the box's rim clear.
  TextStyle number;
  number.font = engine().assets().font("H3");
  number.halign = HAlign::center;
  number.valign = VAlign::middle;
  number.colour = rgb(0x67A569);
  engine().gfx().text(x - 178, y, std::to_string(global().param_level) + ".", number);
}
