#pragma once
// Where the draggable letters of a task lie: centred rows 200 apart, each letter a
// little above or below the row's line. A row that would not fit the narrowest canvas
// gets a narrower pitch, and its letters a smaller glyph, so every letter stays in reach.
#include <vector>

#include "engine/random.h"

struct letter_place {
  float x = 0, y = 0;
  float pitch = 200;  // distance to the next letter of the row
};

// The widest a row may be: the 1920 canvas less a margin for the finger on each side.
inline constexpr float letter_row_width = 1800;

// A row of n letters centred on cx at height y, each moved up or down by a random whole
// amount up to `jitter`.
std::vector<letter_place> letter_row(engine::Random& random, int n, float cx, float y, int jitter);

// Two rows, `upper` letters in the first and the rest in the second, appended in order.
std::vector<letter_place> letter_rows(engine::Random& random, int n, int upper, float cx, float y_upper,
                                      float y_lower, int jitter);

// The glyph scale and touch cell width that go with a row's pitch.
float letter_glyph_scale(float pitch);
float letter_cell_width(float pitch);
