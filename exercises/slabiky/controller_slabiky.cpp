#include "exercises/slabiky/controller_slabiky.h"

#include <tuple>

#include "core/global_state.h"
#include "exercises/exercise_items.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/slabiky/syllable_table.h"

using namespace engine;

namespace {
constexpr int tiles_depth = -10;
constexpr float parts_apart = 600;  // between the centres of the consonant and the vowel
constexpr float whole_below = 260;  // the whole syllable's centre below the canvas's
}  // namespace

void controller_slabiky::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  const float cx = g.display_width / 2, cy = g.display_height / 2;
  x = cx;
  y = cy - 100;
  const auto& table = syllable_table();
  const int last = static_cast<int>(table.size()) - 1;
  exercise_syllable = fresh_pick([&] { return table[static_cast<std::size_t>(e.random().range(0, last))]; });
  std::tie(exercise_consonant, exercise_vowel) = split_syllable(exercise_syllable);

  // Each tile centred where the layout wants it: the parts on the panel, a letter's
  // width either side of its middle, the whole syllable below it.
  const FontId font = e.assets().font("letter");
  const float jump = (e.text_width(font, "C") + e.text_width(font, "H")) / 2;
  auto place = [&](const std::string& text, float centre_x, float centre_y) {
    auto* tile = e.create<pismenko_cteni>(centre_x - e.text_width(font, text) / 2, centre_y - e.line_height(font) / 2,
                                          tiles_depth);
    tile->exercise_text = text;
    tile->exercise_font = font;
    tile->ch_jump = jump;
  };
  place(exercise_consonant, cx - parts_apart / 2, y);
  place(exercise_vowel, cx + parts_apart / 2, y);
  place(exercise_syllable, cx, cy + whole_below);
}

void controller_slabiky::on_draw() {
  if (result_panel_shown(engine())) return;
  engine().gfx().round_rect(x - panel_half_width, y - panel_half_height, 2 * panel_half_width, 2 * panel_half_height,
                            panel_corner, c_white, panel_alpha);
}

void controller_slabiky::on_update() { quiet_.update(engine()); }
