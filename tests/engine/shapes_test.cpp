// Collision shapes and the grid index that the many-probe passes use.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/shapes.h"

using namespace engine;

namespace {

// Each pair is asked in both orders, because the answer must not depend on which shape is asked.
// Circles of radius 5 meet with centres 10 apart and miss at 10.1. The circle at 13,13 is about
// 4.24 from the corner 10,10, just over its radius of 4.
TEST(Shapes, OverlapCases) {
  auto rect = [](float l, float t, float r, float b) { return WorldShape::place(Shape::rect(l, t, r, b), 0, 0, 1, 1); };
  auto circle = [](float x, float y, float r) { return WorldShape::place(Shape::circle(r), x, y, 1, 1); };
  auto point = [](float x, float y) { return WorldShape::place(Shape::point(), x, y, 1, 1); };
  struct Case {
    WorldShape a, b;
    bool overlap;
  } cases[] = {
      {rect(0, 0, 10, 10), rect(10, 10, 20, 20), true},   // touching corners count
      {rect(0, 0, 10, 10), rect(11, 0, 20, 10), false},
      {circle(0, 0, 5), circle(10, 0, 5), true},
      {circle(0, 0, 5), circle(10.1f, 0, 5), false},
      {rect(0, 0, 10, 10), circle(13, 13, 4), false},     // near the corner, but outside its round
      {rect(0, 0, 10, 10), circle(13, 5, 3), true},
      {rect(0, 0, 10, 10), circle(5, 5, 1), true},        // inside
      {point(5, 5), rect(0, 0, 10, 10), true},
      {point(5, 5), circle(8, 5, 2), false},
      {point(5, 5), point(5, 5), true},
      {WorldShape{}, rect(0, 0, 10, 10), false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.a.overlaps(c.b), c.overlap);
    EXPECT_EQ(c.b.overlaps(c.a), c.overlap);
  }
}

TEST(Shapes, ScaleAndMirrorMoveTheShapeAroundTheOrigin) {
  Shape box = Shape::rect(-10, -20, 30, 40);
  // The negative scale swaps the sides: -10 lands at 120 and 30 at 40, so x1 must still come out
  // as the smaller edge.
  WorldShape w = WorldShape::place(box, 100, 100, -2, 0.5f);
  EXPECT_FLOAT_EQ(w.x1, 40);  // 100 + 30 * -2
  EXPECT_FLOAT_EQ(w.x2, 120);
  EXPECT_FLOAT_EQ(w.y1, 90);
  EXPECT_FLOAT_EQ(w.y2, 120);
  EXPECT_TRUE(w.contains(41, 100));
  EXPECT_FALSE(w.contains(39, 100));
}

TEST(Shapes, TheIndexAgreesWithTestingEveryShape) {
  // The fixed seed repeats the same shapes and probes on each run.
  Random rnd(11);
  std::vector<WorldShape> shapes;
  ShapeIndex index(32);
  for (int k = 0; k < 500; ++k) {
    WorldShape s = k % 3 == 0 ? WorldShape::place(Shape::rect(-8, -6, 8, 6), float(rnd.range(0, 800)), float(rnd.range(0, 600)), 1, 1)
                              : WorldShape::place(Shape::circle(float(rnd.range(2, 60))), float(rnd.range(0, 800)), float(rnd.range(0, 600)), 1, 1);
    shapes.push_back(s);
    // The id is the position in shapes, so a hit can be looked up there directly.
    index.add(k, s);
  }
  for (int probe = 0; probe < 3000; ++probe) {
    // Probes also fall up to 50 outside the area of the centres. The fractions keep them off the
    // rectangles' edges, which lie on whole numbers.
    float x = float(rnd.range(-50, 850)) + 0.5f, y = float(rnd.range(-50, 650)) + 0.25f;
    bool any = false;
    for (auto& s : shapes) any = any || s.contains(x, y);
    int hit = index.first_at(x, y);
    EXPECT_EQ(hit >= 0, any) << x << "," << y;
    // Several shapes may hold the point; whichever one is returned only has to contain it.
    if (hit >= 0) {
      EXPECT_TRUE(shapes[std::size_t(hit)].contains(x, y));
    }

    WorldShape box = WorldShape::place(Shape::rect(-7, -7, 7, 7), x, y, 1, 1);
    std::vector<int> brute;
    for (int k = 0; k < 500; ++k)
      if (shapes[std::size_t(k)].overlaps(box)) brute.push_back(k);
    // Comparing vectors checks order as well: ids must come back ascending, each once.
    EXPECT_EQ(index.all_overlapping(box), brute);
  }
}

}  // namespace
