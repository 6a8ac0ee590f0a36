/*
 * Builds its screen once in on_create(): three buttons 350 apart in a column pos_jump right of the
 * centre, with button_zpet and the picture in a column equally far to the left. The buttons are
 * instances of their own, so on_draw() only adds the picture.
 */
#include "ui/controller_submenu.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "ui/button_menu_pohadkar.h"
#include "ui/button_menu_procvicovani.h"
#include "ui/button_menu_turnaj.h"
#include "ui/button_zpet.h"

using namespace engine;

void controller_submenu::on_create() {
  log_line("Controller: submenu");
  Engine& e = engine();
  const global_state& g = global();
  float right = g.display_width / 2 + g.pos_jump, left = g.display_width / 2 - g.pos_jump;
  e.create<button_menu_procvicovani>(right, g.display_height / 2 - 350, 0);
  e.create<button_menu_pohadkar>(right, g.display_height / 2, 0);
  e.create<button_menu_turnaj>(right, g.display_height / 2 + 350, 0);
  e.create<button_zpet>(left, g.display_height / 2 + 400, 0);
  // Looked up once here, so drawing needs no lookup by name.
  illustration_ = e.assets().sprite("spr_submenu_illustration");
}

void controller_submenu::on_draw() {
  const global_state& g = global();
  engine().gfx().sprite(illustration_, 0, g.display_width / 2 - g.pos_jump, g.display_height / 2 - 100);
}
