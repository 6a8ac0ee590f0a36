/*
 * Shows the global achievement table as a row of cards, reading the earned flags anew at each
 * draw. Scrolling is left to the base class, which is set up once on creation; the cards are
 * placed by index in the strip's own coordinates.
 */
#include "achievements/controller_procvicovani_seznam_zakovska.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "ui/button_zpet.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {
const Colour dark_grey = rgb(0x404040);
const Colour light_grey = rgb(0xC0C0C0);
}  // namespace

void controller_procvicovani_seznam_zakovska::on_create() {
  log_line("Controller: procvicovani_seznam_zakovska");
  const global_state& g = global();
  engine().create<button_zpet>(g.display_width / 2, g.display_height - 80, 0);
  // The width is a constant, not derived from the table. The fifteenth card is centred at 650 + 14
  // * 1250 = 18150 and ends at 18700, just inside 18800, so more cards need a wider strip.
  setup_scroll(list_width, true, 0, nullptr, true);
  title_font_ = engine().assets().font("H2");
  text_font_ = engine().assets().font("H4");
}

float controller_procvicovani_seznam_zakovska::card_y() { return global().display_height / 2 - 50; }

void controller_procvicovani_seznam_zakovska::on_draw() {
  const global_state& g = global();
  // The title adds the view offset and the cards do not, so it stays put on the display while they
  // slide.
  draw_title(engine(), g.display_width / 2 + view_offset, 100, "Žákovská knížka");
  // Every card, in view or not: a list whose commands stay the same as it moves has its
  // pixels moved by the renderer, and a card coming into view would end that.
  for (int i = 0; i < static_cast<int>(g.achiev.size()); ++i) draw_card(i);
}

void controller_procvicovani_seznam_zakovska::draw_card(int i) {
  Gfx& gfx = engine().gfx();
  const achiev_row& row = global().achiev[std::size_t(i)];
  const bool earned = row.earned != 0;
  // card_x and card_y give the centre: card 0 spans 100 to 1200 and card 1 starts at 1350, a gap
  // of 150.
  const float left = card_x(i) - card_w / 2, top = card_y() - card_h / 2;
  gfx.round_rect(left, top, card_w, card_h, 25, c_white);
  gfx.round_rect_outline(left + 10, top + 10, card_w - 20, card_h - 20, 15, 3, light_grey);

  TextStyle title;
  title.font = title_font_;
  title.valign = VAlign::middle;
  title.colour = dark_blue;
  gfx.text(left + 350, top + 100, row.title, title);
  TextStyle text;
  text.font = text_font_;
  text.valign = VAlign::middle;
  text.colour = dark_grey;
  gfx.text(left + 350, top + 250, row.description, text);

  SpriteId picture = engine().assets().sprite(row.picture);
  if (earned) {
    gfx.sprite(picture, 0, left + 160, top + 300);
    return;
  }
  // The veil comes after the texts, so it dims them as well, and before the picture, whose black
  // tint leaves only its outline shape.
  gfx.round_rect(left, top, card_w, card_h, 25, c_black, 0.3f);
  gfx.sprite(picture, 0, left + 160, top + 300, SpriteStyle{1, 1, 0, c_black, 0.5f});
  TextStyle missing;
  missing.font = text_font_;
  missing.halign = HAlign::center;
  missing.valign = VAlign::middle;
  missing.colour = dark_blue;
  gfx.text(card_x(i), top + card_h + 50, "Nezískáno", missing);
}
