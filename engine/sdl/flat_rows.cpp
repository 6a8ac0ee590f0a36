/*
 * Scans each row once, left to right, and stores its long runs of equal pixels in one array shared
 * by all rows, with `starts_` marking where each row begins.
 */
#include "engine/sdl/flat_rows.h"

namespace engine {

FlatRows::FlatRows(const std::uint32_t* pixels, int pitch, int w, int h) {
  starts_.reserve(static_cast<std::size_t>(h) + 1);
  for (int y = 0; y < h; ++y) {
    starts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const std::uint32_t* row = pixels + static_cast<long>(y) * pitch;
    for (int x = 0; x < w;) {
      int end = x + 1;
      while (end < w && row[end] == row[x]) ++end;
      if (end - x >= min_run) runs_.push_back({x, end, row[x]});
      x = end;
    }
  }
  // One extra start closes the last row.
  starts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

bool FlatRows::flat_over(int y, int x0, int x1) const {
  for (const FlatRun& r : row(y))
    if (r.x0 <= x0 && x1 <= r.x1) return true;
  // An empty range counts as flat.
  return x1 <= x0;
}

}  // namespace engine
