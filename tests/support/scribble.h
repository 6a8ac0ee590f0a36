#pragma once
// A small child's scribble: pressed at (x, y), dragged a random 5 to 60 frames in small
// random steps kept on the canvas, and released. The monkey test and the soak run share it.
#include <algorithm>

#include "engine/headless/test_backend.h"
#include "engine/random.h"

namespace test_support {

inline void scribble(engine::TestWorld& world, engine::Random& hand, float x, float y, float w, float h) {
  world.press(x, y);
  for (int k = hand.range(5, 60); k > 0; --k) {
    x = std::clamp(x + static_cast<float>(hand.real(-25, 25)), 0.0f, w);
    y = std::clamp(y + static_cast<float>(hand.real(-25, 25)), 0.0f, h);
    world.move(x, y);
  }
  world.release(x, y);
}

}  // namespace test_support
