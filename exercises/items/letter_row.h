#pragma once
// Where the letters of a word stand as a row of tiles: a whole step apart from the
// given start while the word fits, otherwise closer together, and smaller, so that even
// the longest word stays inside its room at every display shape.
#include <cstddef>

struct letter_row {
  float first_x;  // centre of the first tile
  float step;     // from one tile's centre to the next
  float scale;    // of the tiles: 1 at a whole step, less when they stand closer
};

// `letters` tiles from `left` (the first centre) with centres no further right than
// `right`; `step` is the distance at full size.
letter_row fit_letter_row(std::size_t letters, float left, float right, float step);
