/*
 * Spreads letters evenly along a centred row and jitters their heights; the pitch stored with each
 * place later gives its glyph scale and touch width.
 */
#include "exercises/items/letter_rows.h"

#include <algorithm>

std::vector<letter_place> letter_row(engine::Random& random, int n, float cx, float y, int jitter) {
  std::vector<letter_place> row;
  if (n <= 0) return row;
  // Up to 9 letters keep 200; 12 letters get 1800 / 12 = 150.
  const float pitch = std::min(200.0f, letter_row_width / static_cast<float>(n));
  // The game's row sits 10 left of centre at the full pitch; the offset shrinks with it.
  const float left = cx - pitch * static_cast<float>(n) / 2 + pitch / 2 - pitch / 20;
  for (int k = 0; k < n; ++k)
    row.push_back({left + pitch * static_cast<float>(k), y + static_cast<float>(random.range(-jitter, jitter)), pitch});
  return row;
}

std::vector<letter_place> letter_rows(engine::Random& random, int n, int upper, float cx, float y_upper,
                                      float y_lower, int jitter) {
  std::vector<letter_place> rows = letter_row(random, upper, cx, y_upper, jitter);
  // If upper takes all n letters, the count here is 0 and the second row is empty.
  std::vector<letter_place> lower = letter_row(random, n - upper, cx, y_lower, jitter);
  rows.insert(rows.end(), lower.begin(), lower.end());
  return rows;
}

float letter_glyph_scale(float pitch) { return std::min(1.0f, pitch / 150.0f); }

// The cell is 180 wide down to a pitch of 190, then stays 10 short of the pitch, so neighbouring
// cells do not overlap.
float letter_cell_width(float pitch) { return std::min(180.0f, pitch - 10); }
