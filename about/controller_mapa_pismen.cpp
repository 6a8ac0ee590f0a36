/*
 * Lays out and draws the letter map and carries out what its buttons ask for. On creation it takes
 * the list of letters, works out a grid and makes one tile for each letter. The texts are built
 * afresh from the global letter record at every draw, so a change to the record shows without
 * further calls. The reset runs through mapa_confirm: while it is set, the question covers the map
 * and only the two answer buttons exist.
 */
#include "about/controller_mapa_pismen.h"

#include <algorithm>
#include <cmath>

#include "about/button_mapa.h"
#include "about/letter_map_text.h"
#include "about/letter_sheet.h"
#include "about/mapa_pismeno.h"
#include "core/global_state.h"
#include "core/save_file.h"
#include "engine/log.h"
#include "ui/button_zpet.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {
constexpr float summary_y = 165;
constexpr float grid_top = 225;
constexpr float legend_gap = 45;  // from the grid's last row to the legend
}  // namespace

// Tiles are counted from zero, row by row. With 9 columns, tile 10 is in column 1 of row 1, so its
// centre lies one and a half pitches from the left and from the top.
Vec2 controller_mapa_pismen::tile_grid::centre(std::size_t k) const {
  const auto col = static_cast<float>(k % static_cast<std::size_t>(columns));
  const auto row = static_cast<float>(k / static_cast<std::size_t>(columns));
  return {left + pitch * col + pitch / 2, top + pitch * row + pitch / 2};
}

// Tries pitches from 170 downwards in steps of 5 and stops at the first whose rows fit the height.
// On a 1920 by 1080 screen, with 525 pixels between top and bottom, 42 letters settle at pitch
// 130: 13 columns and 4 rows, 520 pixels high. If no pitch fits, the last one tried, 60, stays and
// the grid runs past the bottom.
controller_mapa_pismen::tile_grid controller_mapa_pismen::grid_for(std::size_t letters, float width, float top,
                                                                  float bottom) {
  tile_grid grid;
  // An empty list counts as one letter; with zero rows the division that evens out the columns
  // would be by zero.
  const std::size_t n = std::max<std::size_t>(1, letters);
  for (float pitch = 170; pitch >= 60; pitch -= 5) {
    // Keeps 80 pixels free on either side, and at least one column on a very narrow screen.
    const int columns = std::max(1, static_cast<int>((width - 160) / pitch));
    const int rows = static_cast<int>((n + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    grid = {0, top, pitch, pitch - 16, columns};
    if (static_cast<float>(rows) * pitch <= bottom - top) break;
  }
  // Rows as even as the columns allow: 26 letters on a wide screen as 9, 9 and 8.
  const int rows = static_cast<int>((n + static_cast<std::size_t>(grid.columns) - 1) / static_cast<std::size_t>(grid.columns));
  // This can only lower the column count, so the width still fits, and the number of rows stays
  // the same: 42 letters in 4 rows go from 13 columns to 11, as 11, 11, 11 and 9.
  grid.columns = static_cast<int>((n + static_cast<std::size_t>(rows) - 1) / static_cast<std::size_t>(rows));
  grid.left = (width - grid.pitch * static_cast<float>(grid.columns)) / 2;
  return grid;
}

Colour controller_mapa_pismen::fill_of(letter_level level) {
  switch (level) {
    case letter_level::not_met: return rgb(0xE4DED8);
    case letter_level::met: return rgb(0xFFE08A);
    case letter_level::recognised: return rgb(0x9FD4F5);
    case letter_level::written: return rgb(0xA8DC8C);
    case letter_level::sure: return rgb(0x2E8B3E);
  }
  // A value that no case takes is coloured like a letter not met.
  return rgb(0xE4DED8);
}

void controller_mapa_pismen::on_create() {
  log_line("Controller: mapa_pismen");
  depth = -500;  // in front of the tiles, so the reset's question covers them
  Engine& e = engine();
  const global_state& g = global();
  e.audio().stop_all();
  h2_ = e.assets().font("H2"), h4_ = e.assets().font("H4"), h5_ = e.assets().font("H5");
  e.create<button_zpet>(250, 80, 0);
  letters_ = letter_map_letters(g.pismena);
  // The 330 pixels below the grid hold the legend, the detail lines, the note and the row of
  // buttons.
  const float bottom = g.display_height - 330;
  grid_ = grid_for(letters_.size(), g.display_width, grid_top, bottom);
  for (std::size_t k = 0; k < letters_.size(); ++k) {
    const Vec2 at = grid_.centre(k);
    auto* tile = e.create<mapa_pismeno>(at.x, at.y, -10);
    tile->mapa_letter = letters_[k];
    tile->set_size(grid_.size);
  }
  lay_buttons();
}

// Replaces all the map's buttons, so the usual row and the two answers are never laid out
// together. Call it after every change of mapa_confirm.
void controller_mapa_pismen::lay_buttons() {
  Engine& e = engine();
  const global_state& g = global();
  e.destroy_all<button_mapa>();
  const float cx = g.display_width / 2, y = g.display_height - 80;
  auto make = [&e](float x, float y, button_mapa::role role, const char* text, float scale) {
    auto* b = e.create<button_mapa>(x, y, 0);
    b->mapa_role = role;
    b->button_text = text;
    b->scale_x = scale;
    return b;
  };
  if (mapa_confirm) {
    // The question is painted by this controller at depth -500, so its answers need a depth in
    // front of that.
    make(cx - 260, g.display_height / 2 + 90, button_mapa::role::reset_yes, "Ano, smazat", 1)->depth = -1002;
    make(cx + 260, g.display_height / 2 + 90, button_mapa::role::reset_no, "Ne", 1)->depth = -1002;
    return;
  }
  // One row that fits a 4:3 screen: the long caption gets the wide button.
  const float unit = std::min(1.0f, (g.display_width - 80) / 1560);
  // From a width of 1640 up, unit is 1. At 1440 it is 1360 / 1560, about 0.87, and offsets and
  // sizes shrink by the same factor, which keeps the gaps in proportion.
  make(cx - 440 * unit, y, button_mapa::role::practice, "Procvičit nejistá písmena", 1.3f * unit);
  make(cx + 160 * unit, y, button_mapa::role::print, "Vytisknout", 0.8f * unit);
  make(cx + 560 * unit, y, button_mapa::role::reset, "Smazat záznam", 0.8f * unit);
  // make() sets only the horizontal scale; the height of all three follows here.
  for (auto* b : e.each<button_mapa>()) b->scale_y = unit;
}

void controller_mapa_pismen::select(const std::string& letter) { mapa_selected = letter; }

void controller_mapa_pismen::ask_reset() {
  mapa_confirm = true;
  lay_buttons();
}

// Either answer takes the question away. Only a yes empties the record, and it also drops the
// selected letter, whose counts have just gone, and saves at once.
void controller_mapa_pismen::answer_reset(bool yes) {
  global_state& g = global();
  mapa_confirm = false;
  if (yes) {
    g.pismena.clear();
    mapa_selected.clear();
    mapa_note = "Záznam je smazaný.";
    save(engine());
    log_line("Letter record cleared");
  }
  lay_buttons();
}

void controller_mapa_pismen::print_sheet() {
  Engine& e = engine();
  const global_state& g = global();
  std::string path = write_letter_sheet(e, g.pismena, g.today);
  // An empty path means that no sheet was written; the note reports either outcome, and the folder
  // is opened only on success.
  mapa_note = path.empty() ? "Tisk se nepovedl." : "Uloženo: " + path;
  if (!path.empty()) e.platform().open_folder(e.data_dir());
}

void controller_mapa_pismen::draw_line(float y, const std::string& text, FontId font, float alpha) const {
  const global_state& g = global();
  TextStyle style;
  style.font = font;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = dark_blue;
  style.alpha = alpha;
  const float room = g.display_width - 140;
  const float width = engine().text_width(font, text);
  // On a 1920 screen the room is 1780, so a text 2000 wide is drawn at a scale of 0.89.
  if (width > room) style.scale_x = style.scale_y = room / width;  // a long line narrows, never leaves the screen
  engine().gfx().text(g.display_width / 2, y, text, style);
}

// Measures the whole row first in order to centre it, then draws it with the same steps. A change
// to the spacing in one pass must be made in the other as well, or the row drifts off centre.
void controller_mapa_pismen::draw_legend(float y) const {
  static const std::pair<letter_level, const char*> steps[] = {{letter_level::not_met, "ještě ne"},
                                                               {letter_level::met, "viděné"},
                                                               {letter_level::recognised, "poznává"},
                                                               {letter_level::written, "píše"},
                                                               {letter_level::sure, "jisté"}};
  Engine& e = engine();
  const global_state& g = global();
  Gfx& gfx = e.gfx();
  TextStyle style;
  style.font = h5_;
  style.valign = VAlign::middle;
  style.colour = dark_blue;
  constexpr float swatch = 34, gap = 12, space = 44;
  float total = 0;
  for (const auto& [level, name] : steps) total += swatch + gap + e.text_width(h5_, name) + space;
  // The last entry has no trailing space, which would push the row to the left.
  total += swatch + gap + e.text_width(h5_, "nejisté");
  float x = g.display_width / 2 - total / 2;
  for (const auto& [level, name] : steps) {
    gfx.round_rect(x, y - swatch / 2, swatch, swatch, 8, fill_of(level));
    gfx.text(x + swatch + gap, y, name, style);
    x += swatch + gap + e.text_width(h5_, name) + space;
  }
  // This mark is not a level of its own: a red plate with a smaller one laid on it leaves a red
  // rim 6 pixels wide around the fill of a met letter.
  gfx.round_rect(x, y - swatch / 2, swatch, swatch, 8, rgb(0xD62828));
  gfx.round_rect(x + 6, y - swatch / 2 + 6, swatch - 12, swatch - 12, 5, fill_of(letter_level::met));
  gfx.text(x + swatch + gap, y, "nejisté", style);
}

void controller_mapa_pismen::on_draw() {
  Engine& e = engine();
  const global_state& g = global();
  Gfx& gfx = e.gfx();
  draw_line(75, "Mapa písmen", h2_);
  draw_line(summary_y, letter_map_summary(g.pismena, g.today), h4_);
  // Rounds up to whole rows, so the legend follows the real height of the grid. Four rows at pitch
  // 130 from 225 put it at 774, and the first line of text at 839.
  const std::size_t rows = (letters_.size() + static_cast<std::size_t>(grid_.columns) - 1) / static_cast<std::size_t>(grid_.columns);
  const float legend_y = grid_.top + grid_.pitch * static_cast<float>(rows) + legend_gap - 16;
  draw_legend(legend_y);
  if (!mapa_selected.empty()) {
    auto lines = letter_map_detail(g.pismena, mapa_selected, g.today);
    for (std::size_t k = 0; k < lines.size(); ++k) draw_line(legend_y + 65 + 48 * static_cast<float>(k), lines[k], h4_);
  } else {
    draw_line(legend_y + 65, g.pismena.empty() ? "Zatím tu nic není: zahrajte si některé cvičení." : "Klepněte na písmeno a uvidíte, jak mu dítě rozumí.", h5_, 0.8f);
  }
  if (!mapa_note.empty()) draw_line(g.display_height - 170, mapa_note, h5_, 0.8f);
  // Drawn last, so that it covers the texts above. The answer buttons, 90 pixels below the middle,
  // lie within the white panel, which reaches 220 below it.
  if (mapa_confirm) {
    const Camera& cam = e.camera();
    gfx.rect(cam.x - 100, cam.y - 100, g.display_width + 200, g.display_height + 200, rgb(0xF8EDE3), 0.9f);
    gfx.round_rect(g.display_width / 2 - 620, g.display_height / 2 - 220, 1240, 440, 40, c_white);
    draw_line(g.display_height / 2 - 110, "Smazat celý záznam písmen?", h2_);
    draw_line(g.display_height / 2 - 30, "Mapa pak začne znovu, úplně prázdná.", h4_);
  }
}
