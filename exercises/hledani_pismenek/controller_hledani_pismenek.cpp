/*
 * Picks a letter, lays up to three of its words as rows of tiles, counts the tiles that match and
 * sets the continue button's step from that count. The order in on_create is therefore fixed:
 * letter, words, tiles, step. Tiles and drawn panel take their edges from the same two functions,
 * so they stay aligned on any canvas width.
 */
#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"

#include <algorithm>

#include "core/global_state.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/exercise_items.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/task_prompt.h"
#include "exercises/items/letter_illustration.h"
#include "exercises/items/letter_tile_row.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/task_report.h"
#include "language/content_tables.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "ui/exercise_catalogue.h"
#include "ui/letter_sets.h"

using namespace engine;

namespace {
constexpr float panel_margin = 40;  // between the panel and the canvas's edge
constexpr float tile_inset = 40;    // between the panel's edge and the outer tiles
}  // namespace

// The button frees itself only above 100, and its bar eases towards the total, so the steps must
// add up to more than 100. For 3 tiles the step is 34.33: two give 68.67, three give 103. For 11 a
// surplus of 1 would let ten tiles pass with 100.9; 90/110 makes the step 9.91, so ten stop at
// 99.1. A count of 0 is taken as 1, which avoids dividing by zero.
float search_progress_step(int right_tiles) {
  const float k = static_cast<float>(std::max(1, right_tiles));
  // 100/k + 1 while that holds (up to ten right tiles, more than the table ever gives);
  // beyond, one fewer tile would already pass 100, so the surplus shrinks.
  const float surplus = right_tiles <= 1 ? 1.0f : std::min(1.0f, 90.0f / (k * (k - 1)));
  return 100.0f / k + surplus;
}

void controller_hledani_pismenek::mix_in_a_twin(Engine& e, std::vector<std::string>& words,
                                                 const std::vector<std::string>& pool) const {
  // The third row is a word of the letter's marked twin, when the child's letters hold one:
  // c among č's, so the difference is what is looked at.
  std::vector<std::string> twins;
  for (const std::string& t : marked_twins(exercise_text))
    if (std::find(pool.begin(), pool.end(), t) != pool.end() && !letter_words_of(t).empty()) twins.push_back(t);
  // With no usable twin, or fewer than three words, the rows stay as shuffled; the size check also
  // makes words[2] and begin() + 2 valid below.
  if (twins.empty() || words.size() < 3) return;
  const std::string& twin = twins[static_cast<std::size_t>(e.random().range(0, static_cast<int>(twins.size()) - 1))];
  std::vector<std::string> others = letter_words_of(twin);
  e.random().shuffle(others);
  // Only the first two rows are compared, as the third is the one replaced. If each of the twin's
  // words already stands there, the third row keeps its own word.
  for (const std::string& w : others)
    if (std::find(words.begin(), words.begin() + 2, w) == words.begin() + 2) {
      words[2] = w;
      return;
    }
}

float controller_hledani_pismenek::panel_left() { return global().display_width / 2; }

float controller_hledani_pismenek::panel_right() {
  // On a canvas 1920 wide the panel runs from 960 to 1880, held by the margin; from 2080 on, the
  // limit of 1000 holds instead.
  return std::min(panel_left() + 1000, global().display_width - panel_margin);
}

void controller_hledani_pismenek::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  const exercise_entry* row = selected_exercise();
  const letter_set_kind set = row ? row->letter_set : letter_set_kind::letters;
  const bool marked = marked_letters_on(row);
  exercise_text = fresh_pick([&] { return marked ? draw_task_letter(e, row) : draw_letter(e, set); });
  sprite_sub = std::clamp(syntetizator_char(exercise_text), 0, 25);
  exercise_text_special_2 = exercise_text;
  std::vector<std::string> words = letter_words_of(exercise_text);
  e.random().shuffle(words);
  // Comes after the shuffle, so the twin's word lands in the third row, and before the tiles are
  // laid from the list.
  if (marked) mix_in_a_twin(e, words, letters_in_use(row));
  right_tiles = 0;
  const float cy = g.display_height / 2;
  for (std::size_t r = 0; r < std::min<std::size_t>(3, words.size()); ++r)
    for (auto* tile : lay_letter_tile_row(e, marked ? letter_units(words[r]) : utf8_chars(words[r]), panel_left() + tile_inset,
                                          panel_right() - tile_inset, cy - 150 + 230 * static_cast<float>(r))) {
      // The match is exact, so a twin's tile such as c among č's is not counted. Adding the flag
      // counts 1 for each right tile.
      tile->int_true = tile->int_text_main == exercise_text;
      right_tiles += tile->int_true;
    }
  // Has to wait until all rows are laid, because the step depends on the total of right tiles.
  set_progress_step(e, search_progress_step(right_tiles));
  const float cx = g.display_width / 2;
  prompt_task(e, "najdi_kazde_pismenko", named_letter_clip(exercise_text), cx - 940, cy - 240, cx - 60, cy - 70);
}

void controller_hledani_pismenek::on_draw() {
  Engine& e = engine();
  if (result_panel_shown(e)) return;
  const global_state& g = global();
  Gfx& gfx = e.gfx();
  const float cx = g.display_width / 2, cy = g.display_height / 2;
  // The panel reaches from cy - 250 to cy + 450, around rows placed at cy - 150, cy + 80 and cy +
  // 310; a change of the row spacing needs a change here.
  gfx.round_rect(panel_left(), cy - 250, panel_right() - panel_left(), 700, 40, c_white);
  TextStyle caption;
  caption.font = e.assets().font("H2");
  caption.halign = HAlign::center;
  caption.valign = VAlign::middle;
  caption.colour = c_black;
  gfx.text(cx - 590, cy - 150, exercise_text_special, caption);
  caption.font = e.assets().font("H0");
  gfx.text(cx - 170, cy - 165, exercise_text_special_2, caption);
  draw_letter_illustration(e, exercise_text, cx - 500, cy + 200);
}
