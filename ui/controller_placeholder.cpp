/*
 * Draws a card with a title and a coming-soon note, and creates a Back button under it. The button
 * finds its target from the engine's current screen; screen_ serves the log alone.
 */
#include "ui/controller_placeholder.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "ui/button_zpet.h"

using namespace engine;

void controller_placeholder::on_create() {
  log_line("Controller: " + screen_);
  const global_state& g = global();
  engine().create<button_zpet>(g.display_width / 2, g.display_height - 180, 0);
}

void controller_placeholder::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  float w = 1100, h = 420, x = g.display_width / 2 - w / 2, y = g.display_height / 2 - h / 2 - 100;
  // The shadow is drawn first, so the card covers all but its shifted edge.
  gfx.round_rect(x + 8, y + 10, w, h, 60, rgb(0x808080), 0.3f);
  gfx.round_rect(x, y, w, h, 60, c_white);
  TextStyle title;
  title.font = engine().assets().font("H1");
  title.halign = HAlign::center;
  title.valign = VAlign::middle;
  title.colour = rgb(0x001938);
  gfx.text(g.display_width / 2, y + 150, title_, title);
  // The copy keeps the title's centring; only font and colour change.
  TextStyle note = title;
  note.font = engine().assets().font("H4");
  note.colour = rgb(0xFB8500);
  gfx.text(g.display_width / 2, y + 290, "Připravujeme…", note);
}
