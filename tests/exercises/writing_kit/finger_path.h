#pragma once
// How a child's finger traces a letter: the points it passes, one a frame, along each of
// the letter's stored strokes, placed on a model whose path box starts at `origin`.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/types.h"
#include "exercises/writing_kit/writing_strokes.h"

namespace writing_test {

// How a finger moves: its speed in pixels a frame, how far it strays across the line
// (a slow sway plus a small tremble), how far it keeps to one side of the line, and how
// far the whole letter is moved away from the model.
struct Hand {
  float speed = 8;
  float sway = 0;
  float tremble = 0;
  engine::Vec2 shift{0, 0};
  float offset = 0;
};

// One list of points a stroke: pressed at the first, released at the last.
inline std::vector<std::vector<engine::Vec2>> finger_path(int letter, engine::Vec2 origin, const Hand& hand) {
  std::uint32_t seed = 12345u + static_cast<std::uint32_t>(letter);
  auto tremble = [&seed, &hand] {
    seed = seed * 1664525u + 1013904223u;
    return hand.tremble * (static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1);
  };
  auto on_model = [origin](engine::Vec2 p) { return engine::Vec2{origin.x + p.x, origin.y + p.y}; };
  std::vector<std::vector<engine::Vec2>> strokes;
  for (const auto& stroke : letter_strokes(letter)) {
    std::vector<engine::Vec2> samples;
    float walked = 0;
    for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
      engine::Vec2 a = on_model(stroke[k]), b = on_model(stroke[k + 1]);
      float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      float nx = -dy / len, ny = dx / len;
      for (float t = 0; t < len; t += hand.speed, walked += hand.speed) {
        float off = hand.offset + hand.sway * std::sin(walked / 60) + tremble();
        samples.push_back({a.x + dx * t / len + nx * off + hand.shift.x, a.y + dy * t / len + ny * off + hand.shift.y});
      }
    }
    engine::Vec2 end = on_model(stroke.back()), before = on_model(stroke[stroke.size() - 2]);
    float len = std::hypot(end.x - before.x, end.y - before.y);
    float nx = -(end.y - before.y) / len, ny = (end.x - before.x) / len;
    samples.push_back({end.x + nx * hand.offset + hand.shift.x, end.y + ny * hand.offset + hand.shift.y});
    strokes.push_back(std::move(samples));
  }
  return strokes;
}

}  // namespace writing_test
