/*
 * Draws its tile from the global letter record each time, so a change in the record shows without
 * the tile being told. Which tile is chosen is kept by the map controller: a tap hands over the
 * letter, and drawing compares it with the controller's choice.
 */
#include "about/mapa_pismeno.h"

#include "about/controller_mapa_pismen.h"
#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

void mapa_pismeno::on_create() { set_size(mapa_size); }

void mapa_pismeno::set_size(float size) {
  mapa_size = size;
  shape = Shape::rect(-size / 2, -size / 2, size / 2, size / 2);
  font_ = engine().assets().font(size >= 110 ? "H1" : "H2");
}

void mapa_pismeno::on_tap() {
  Engine& e = engine();
  auto* map = e.first<controller_mapa_pismen>();
  // Taps do nothing without a map controller, while its mapa_confirm is set or while the fader is
  // locked.
  if (!map || map->mapa_confirm || fader_locked(e)) return;
  map->select(mapa_letter);
}

void mapa_pismeno::on_draw() {
  Gfx& gfx = engine().gfx();
  const letter_record& record = global().pismena;
  const letter_level level = record.level(mapa_letter);
  const auto* map = engine().first<controller_mapa_pismen>();
  const bool chosen = map && map->mapa_selected == mapa_letter;
  const float half = mapa_size / 2;
  // Painted from the widest down: red reaches 7 beyond the tile and the dark rim 4, so a chosen
  // shaky letter still shows 3 of red.
  if (record.shaky(mapa_letter)) gfx.round_rect(x - half - 7, y - half - 7, mapa_size + 14, mapa_size + 14, 26, rgb(0xD62828));
  if (chosen) gfx.round_rect(x - half - 4, y - half - 4, mapa_size + 8, mapa_size + 8, 24, rgb(0x001938));
  gfx.round_rect(x - half, y - half, mapa_size, mapa_size, 20, controller_mapa_pismen::fill_of(level));
  TextStyle style;
  style.font = font_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = level == letter_level::sure ? c_white : level == letter_level::not_met ? rgb(0x8A8A8A) : rgb(0x001938);
  gfx.text(x, y - mapa_size * 0.04f, mapa_letter, style);
}
