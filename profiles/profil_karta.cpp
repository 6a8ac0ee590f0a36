/*
 * Draws one profile card and answers its tap. The card keeps only the slot number: on_draw looks
 * the profile up by that slot and compares it with the active one, so a new name or a switch shows
 * without any refresh call. While the parental gate exists a press stops before it reaches the
 * base button.
 */
#include "profiles/profil_karta.h"

#include "about/controller_parental_gate.h"
#include "core/global_state.h"
#include "core/profily.h"
#include "ui/text_fit.h"

using namespace engine;

void profil_karta::on_create() {
  button_parent::on_create();
  // Set after the base's on_create, so these values win over whatever it chose.
  sprite = -1;
  shape = Shape::rect(-card_w / 2, -card_h / 2, card_w / 2, card_h / 2);
}

void profil_karta::on_press() {
  if (engine().exists<controller_parental_gate>()) return;  // the gate covers the cards
  button_parent::on_press();
}

void profil_karta::action() {
  Engine& e = engine();
  if (global().profil_aktivni != profil_slot) prepni_profil(e, profil_slot);
  e.goto_screen("menu");
}

void profil_karta::on_draw() {
  Gfx& gfx = engine().gfx();
  const profil_ditete* p = najdi_profil(profil_slot);
  if (!p) return;
  const bool playing = global().profil_aktivni == profil_slot;
  const float left = x - card_w / 2, top = y - card_h / 2;
  // Drawn before the white card, which covers all of it but a rim 10 wide.
  if (playing) gfx.round_rect(left - 10, top - 10, card_w + 20, card_h + 20, 34, rgb(0xFB8500), alpha);
  gfx.round_rect(left, top, card_w, card_h, 25, c_white, alpha);
  gfx.round_rect_outline(left + 10, top + 10, card_w - 20, card_h - 20, 15, 3, rgb(0xC0C0C0), alpha);
  gfx.sprite(engine().assets().sprite(zvire_sprite(p->zvire)), 0, x, y - 50, SpriteStyle{1.1f, 1.1f, 0, c_white, alpha});
  TextStyle style;
  style.font = button_font;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = rgb(0x001938);
  style.alpha = alpha;
  style.scale_x = style.scale_y = text_fit(engine(), button_font, p->jmeno, card_w - 40);
  gfx.text(x, y + 125, p->jmeno, style);
}
