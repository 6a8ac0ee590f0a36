#pragma once
// A picture's rows as runs of one repeated pixel: a gradient's rows, the clear sky above
// a wave. Where every picture over a stretch of a row is flat, composing that stretch is
// one colour blended once and filled; and a picture slid sideways along a row that is
// flat all across leaves that row as it was.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct FlatRun {
  int x0 = 0, x1 = 0;  // the picture's columns [x0, x1)
  std::uint32_t pixel = 0;
};

class FlatRows {
 public:
  // Runs shorter than this are not worth a stretch of their own: their pixels are blended.
  static constexpr int min_run = 16;
  // The ARGB8888 pixels of a w×h picture, `pitch` pixels from one row to the next.
  FlatRows(const std::uint32_t* pixels, int pitch, int w, int h);
  // Row y's runs, left to right.
  std::span<const FlatRun> row(int y) const {
    return {runs_.data() + starts_[static_cast<std::size_t>(y)], runs_.data() + starts_[static_cast<std::size_t>(y) + 1]};
  }
  // Is row y one pixel repeated over the columns [x0, x1)?
  bool flat_over(int y, int x0, int x1) const;

 private:
  std::vector<FlatRun> runs_;
  std::vector<std::uint32_t> starts_;  // row y's runs: [starts_[y], starts_[y + 1])
};

}  // namespace engine
