/*
 * Fits words into a span in two ways. lay_letter_tile_row centres the word and creates its tiles,
 * with the step from letter_tile_step. fit_tile_row only computes a row that starts at a fixed
 * left centre.
 */
#include "exercises/items/letter_tile_row.h"

#include <algorithm>

#include "exercises/items/usp_interactiver_p.h"

using namespace engine;

float letter_tile_step(int n, float left, float right) {
  if (n <= 0) return 100;
  // Divides by n, not n - 1, because left and right are outer edges here: 12 letters over 0 to 960
  // get step 80, with centres from 40 to 920.
  return std::min(100.0f, (right - left) / static_cast<float>(n));
}

tile_row_fit fit_tile_row(std::size_t letters, float left, float right, float step) {
  if (letters < 2) return {left, step, 1};
  // The zero floor keeps the step from going negative when right lies left of left.
  float room = std::max(0.0f, right - left) / static_cast<float>(letters - 1);
  float fitted = std::min(step, room);
  return {left, fitted, fitted / step};
}

std::vector<usp_interactiver_p*> lay_letter_tile_row(Engine& e, const std::vector<std::string>& word, float left,
                                                     float right, float y) {
  std::vector<usp_interactiver_p*> tiles;
  const int n = static_cast<int>(word.size());
  const float step = letter_tile_step(n, left, right);
  const float first = (left + right) / 2 - step * static_cast<float>(n - 1) / 2;
  for (int k = 0; k < n; ++k) {
    auto* tile = e.create<usp_interactiver_p>(first + step * static_cast<float>(k), y, 0);
    tile->int_interactive = true;
    tile->int_graphic = false;
    tile->int_text_main = word[static_cast<std::size_t>(k)];
    // Half a step less 1 leaves a gap of 2 between neighbours: step 60 gives 29 to each side. From
    // step 98 up the half width stays at 48.
    const float half = std::min(48.0f, step / 2 - 1);
    tile->shape = Shape::rect(-half, -60, half, 60);
    if (step < 80) tile->int_text_main_font = e.assets().font("H2");
    tiles.push_back(tile);
  }
  return tiles;
}
