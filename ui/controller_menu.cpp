/*
 * Creates the main menu's buttons and draws the title, illustration and version text. The buttons
 * are instances of their own that handle their taps, so this object keeps only the pictures and
 * font it looked up once.
 */
#include "ui/controller_menu.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "ui/button_menu_plus.h"
#include "ui/button_menu_postup.h"
#include "ui/button_menu_uceni.h"
#include "ui/button_profil.h"
#include "ui/button_volume_controll.h"

using namespace engine;

void controller_menu::on_create() {
  log_line("Controller: menu");
  Engine& e = engine();
  const global_state& g = global();
  // The top row is spaced 220 apart: 130, 350 and 570 from the right edge.
  e.create<button_volume_controll>(g.display_width - 130, 100, 0);
  e.create<button_menu_plus>(g.display_width - 350, 100, 0);
  e.create<button_profil>(g.display_width - 570, 100, 0);
  e.create<button_menu_uceni>(g.display_width / 2 + g.pos_jump, g.display_height / 2 - 140, 0);
  e.create<button_menu_postup>(g.display_width / 2 + g.pos_jump, g.display_height / 2 + 260, 0);
  // Otherwise the clip would play on under the menu.
  if (e.audio().is_playing("thanks")) e.audio().stop("thanks");
  title_ = e.assets().sprite("spr_title");
  illustration_ = e.assets().sprite("spr_menu_illustration");
  version_font_ = e.assets().font("H5");
}

void controller_menu::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  // The same distance left of the middle as the two large buttons are right of it.
  float left = g.display_width / 2 - g.pos_jump;
  gfx.sprite(title_, 0, left, g.display_height / 2 - 280);
  gfx.sprite(illustration_, 0, left, g.display_height / 2 + 180);
  TextStyle version;
  version.font = version_font_;
  version.halign = HAlign::center;
  version.valign = VAlign::middle;
  version.colour = rgb(0xFFA040);
  version.alpha = 0.8f;
  // VRINDLA_VERSION must be a string literal, because it is joined to "verze " at compile time.
  gfx.text(left, g.display_height - 50, "verze " VRINDLA_VERSION, version);
}
