#pragma once
// A word laid out as a row of letter tiles, centred in a span: 100 apart as the game
// lays them, closer for a word that would not fit, so no tile leaves the canvas.
#include <string>
#include <vector>

#include "engine/engine.h"

class usp_interactiver_p;

// The tiles' step for a word of n letters between left and right.
float letter_tile_step(int n, float left, float right);

// Rows that keep a common start, as learning's lay their words: a whole step apart while
// the longest fits, closer together (and the tiles smaller) when not.
struct tile_row_fit {
  float first_x;  // centre of the first tile
  float step;     // from one tile's centre to the next
  float scale;    // of the tiles: 1 at a whole step, less when they stand closer
};
// `letters` tiles from `left` (the first centre) with centres no further right than
// `right`; `step` is the distance at full size.
tile_row_fit fit_tile_row(std::size_t letters, float left, float right, float step);

// One interactive tile per character of the word at height y, in reading order; each
// tile's touch area is no wider than its step, so one tap answers one tile.
std::vector<usp_interactiver_p*> lay_letter_tile_row(engine::Engine& e, const std::vector<std::string>& word, float left,
                                                     float right, float y);
