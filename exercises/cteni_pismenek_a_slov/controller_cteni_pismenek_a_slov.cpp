#include "exercises/cteni_pismenek_a_slov/controller_cteni_pismenek_a_slov.h"

#include <algorithm>

#include "core/global_state.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/items/word_choice.h"
#include "language/letters.h"

using namespace engine;

std::vector<std::string> controller_cteni_pismenek_a_slov::reading_letters(const std::string& word) {
  std::vector<std::string> chars = utf8_chars(word);
  std::vector<std::string> out;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    if ((chars[k] == "c" || chars[k] == "C") && k + 1 < chars.size() && (chars[k + 1] == "h" || chars[k + 1] == "H")) {
      out.push_back(chars[k] + chars[k + 1]);
      ++k;
    } else {
      out.push_back(chars[k]);
    }
  }
  return out;
}

void controller_cteni_pismenek_a_slov::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  exercise_word = case_rule(choose_word(e));
  exercise_letters = reading_letters(exercise_word);
  const int n = static_cast<int>(exercise_letters.size());
  if (n == 0) return;  // no word fits the settings: the continue button still goes on

  // A long word takes two rows, the first the longer, as the composing exercise lays it.
  const int upper = n <= longest_row ? n : (n + 1) / 2;
  const FontId font = e.assets().font("letter");
  // Two rows stand a whole line apart, so that no letter's touch area reaches into the
  // other row, and around where the one row would stand.
  const float distance = std::max(row_distance, e.line_height(font) + row_gap);
  const float top = n <= longest_row ? g.display_height / 2 : g.display_height / 2 - distance / 2;
  for (int k = 0; k < n; ++k) {
    const std::string& letter = exercise_letters[static_cast<std::size_t>(k)];
    if (letter == " ") continue;  // the gap of a two-word name: nothing to read
    const int row = k < upper ? 0 : 1;
    const int in_row = row == 0 ? upper : n - upper;
    const int column = row == 0 ? k : k - upper;
    // Each letter centred in its cell, the cells centred on the canvas.
    const float centre = g.display_width / 2 + cell * (static_cast<float>(column) - static_cast<float>(in_row - 1) / 2);
    const float left = centre - e.text_width(font, letter) / 2;
    auto* tile = e.create<pismenko_cteni>(left, top + distance * static_cast<float>(row), 0);
    tile->exercise_text = letter;
    tile->exercise_font = font;
    // "ch" stands as its two glyphs would in writing, side by side.
    if (pismenko_cteni::is_digraph(letter))
      tile->ch_jump = (e.text_width(font, letter.substr(0, 1)) + e.text_width(font, letter.substr(1, 1))) / 2;
  }
}

void controller_cteni_pismenek_a_slov::on_update() { quiet_.update(engine()); }
