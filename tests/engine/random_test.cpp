// The random generator: the same draws for a seed, whole ranges, fair shuffles.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/random.h"

using namespace engine;

// Two generators with seed 42 must agree on each of 100 draws. Seed 43 only has to part from them
// once, since with five possible values single draws often match by chance.
TEST(Random, ASeedGivesTheSameDrawsAndRangesIncludeBothEnds) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int k = 0; k < 100; ++k) {
    int x = a.range(0, 4);
    EXPECT_EQ(x, b.range(0, 4));
    differs = differs || x != c.range(0, 4);
  }
  EXPECT_TRUE(differs);

  int seen[5] = {};
  for (int k = 0; k < 5000; ++k) {
    int v = a.range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
    ++seen[v];
  }
  // The count's standard deviation is about 28, the root of 5000 * 0.2 * 0.8, so 850 lies five
  // deviations below the mean.
  for (int v : seen) EXPECT_GT(v, 850);  // about 1000 each
  EXPECT_EQ(a.range(7, 7), 7);
  int r = a.range(3, -3);  // given in reverse
  EXPECT_TRUE(r >= -3 && r <= 3);
  double d = a.real(2, 3);
  EXPECT_TRUE(d >= 2 && d < 3);
}

TEST(Random, ShuffleIsAPermutationAndMovesThings) {
  Random rnd(5);
  std::vector<int> v(26);
  std::iota(v.begin(), v.end(), 0);
  auto original = v;
  rnd.shuffle(v);
  EXPECT_NE(v, original);
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, original);
  std::vector<int> empty;
  rnd.shuffle(empty);
  EXPECT_TRUE(empty.empty());
}
