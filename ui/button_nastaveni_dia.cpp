/*
 * Toggles param_dia on a tap, while each update puts it back to 0 for as long as letters_dia_block
 * is set.
 */
#include "ui/button_nastaveni_dia.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

int button_nastaveni_dia::shown_value() const { return global().param_dia; }

void button_nastaveni_dia::on_update() {
  if (global().letters_dia_block) global().param_dia = 0;
}

void button_nastaveni_dia::on_tap() {
  if (lock) return;
  global_state& g = global();
  // A blocked tap stays silent, since its change will not last.
  if (!g.letters_dia_block) sound_f(engine(), "click");
  g.param_dia = g.param_dia == 1 ? 0 : 1;  // a block undoes it in the next frame
}

void button_nastaveni_dia::on_draw() {
  button_nastaveni_parent::on_draw();
  // The note is drawn over the usual row only during a block.
  if (!global().letters_dia_block) return;
  TextStyle note;
  note.font = engine().assets().font("H4");
  note.valign = VAlign::middle;
  note.colour = rgb(0x800000);
  engine().gfx().text(x - 100, y + 55, "Pro tuto funkci vyberte více písmen", note);
}
