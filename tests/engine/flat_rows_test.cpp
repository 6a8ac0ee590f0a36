// A picture's flat runs: long runs of one pixel are found, short ones are not, and a
// stretch counts as flat only inside one run.
#include "engine/sdl/flat_rows.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FlatRows;

namespace {

TEST(FlatRows, LongRunsOfOnePixelAreFoundAndShortOnesLeftOut) {
  constexpr int w = 64, pitch = 70, run = FlatRows::min_run;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(pitch) * 4, 0xDEADBEEFu);  // past w: never read
  auto at = [&](int x, int y) -> std::uint32_t& { return px[static_cast<std::size_t>(y * pitch + x)]; };
  for (int x = 0; x < w; ++x) {
    at(x, 0) = 0x80102030u;                        // one run across
    at(x, 1) = x < run ? 0u : 0xFF000000u | x;     // a run of exactly the least length, then all different
    at(x, 2) = x < run - 1 ? 0u : 0xFF0000FFu;     // one pixel too short, then a run to the edge
    at(x, 3) = x % 2 ? 0xFFFFFFFFu : 0xFF000000u;  // no run at all
  }
  FlatRows rows(px.data(), pitch, w, 4);
  ASSERT_EQ(rows.row(0).size(), 1u);
  EXPECT_EQ(rows.row(0)[0].x0, 0);
  EXPECT_EQ(rows.row(0)[0].x1, w);
  EXPECT_EQ(rows.row(0)[0].pixel, 0x80102030u);
  ASSERT_EQ(rows.row(1).size(), 1u);
  EXPECT_EQ(rows.row(1)[0].x1, run);
  ASSERT_EQ(rows.row(2).size(), 1u);
  EXPECT_EQ(rows.row(2)[0].x0, run - 1);
  EXPECT_EQ(rows.row(2)[0].x1, w);
  EXPECT_TRUE(rows.row(3).empty());

  struct Case {
    int y, x0, x1;
    bool flat;
  };
  const Case cases[] = {{0, 0, w, true},          {1, 0, run, true},        {1, 0, run + 1, false},
                        {1, 3, 9, true},          {2, run - 1, w, true},    {2, run - 2, w, false},
                        {2, 0, 4, false},         {3, 10, 12, false},       {3, 10, 10, true}};
  for (const Case& c : cases)
    EXPECT_EQ(rows.flat_over(c.y, c.x0, c.x1), c.flat) << "row " << c.y << ", columns " << c.x0 << " to " << c.x1;
}

}  // namespace
