/*
 * Shares the span among the gaps between letters: 11 letters over 800 at step 100 get step 80 and
 * scale 0.8.
 */
#include "exercises/items/letter_row.h"

#include <algorithm>

letter_row fit_letter_row(std::size_t letters, float left, float right, float step) {
  if (letters < 2) return {left, step, 1};
  float room = std::max(0.0f, right - left) / static_cast<float>(letters - 1);
  float fitted = std::min(step, room);
  return {left, fitted, fitted / step};
}
