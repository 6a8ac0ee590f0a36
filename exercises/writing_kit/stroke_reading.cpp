/*
 * Compares ink and strokes in both directions: samples along each stroke look for a near dot, and
 * each dot looks for a near stroke. read_strokes fills the shares and counts once; the member
 * functions only derive their answers from those.
 */
#include "exercises/writing_kit/stroke_reading.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

// Squared distance from p to the segment a-b. Clamping t makes the nearer end count for points
// beyond it; a piece of no length takes t = 0 instead of dividing by zero, so a one-point stroke
// can be passed as a = b.
float distance2_to_piece(Vec2 p, Vec2 a, Vec2 b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

bool near_any(Vec2 p, const std::vector<Vec2>& ink, float radius2) {
  return std::any_of(ink.begin(), ink.end(), [&](Vec2 d) {
    float dx = d.x - p.x, dy = d.y - p.y;
    return dx * dx + dy * dy <= radius2;
  });
}

// The share of a stroke's line that has ink near it, looked at every sample_step along it.
float covered_share(const std::vector<Vec2>& stroke, const std::vector<Vec2>& ink) {
  const float r2 = stroke_reading::cover_radius * stroke_reading::cover_radius;
  if (stroke.size() == 1) return near_any(stroke[0], ink, r2) ? 1.0f : 0.0f;
  int looked = 0, written = 0;
  auto look = [&](Vec2 p) {
    ++looked;
    if (near_any(p, ink, r2)) ++written;
  };
  for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
    Vec2 a = stroke[k], b = stroke[k + 1];
    float len = std::hypot(b.x - a.x, b.y - a.y);
    // At least one step, so two equal points still give a sample. A piece 20 long gives ceil(20 /
    // 8) = 3 steps, at t = 0, 1/3 and 2/3.
    int steps = std::max(1, static_cast<int>(std::ceil(len / stroke_reading::sample_step)));
    // Each piece's samples leave out its end, the next piece's start.
    for (int s = 0; s < steps; ++s) {
      float t = static_cast<float>(s) / static_cast<float>(steps);
      look({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  // The last point has no following piece to sample it.
  if (!stroke.empty()) look(stroke.back());
  return looked > 0 ? static_cast<float>(written) / static_cast<float>(looked) : 0.0f;
}

bool off_every_stroke(Vec2 dot, const std::vector<std::vector<Vec2>>& strokes) {
  const float r2 = stroke_reading::off_distance * stroke_reading::off_distance;
  for (const auto& stroke : strokes) {
    if (stroke.size() == 1 && distance2_to_piece(dot, stroke[0], stroke[0]) <= r2) return false;
    for (std::size_t k = 0; k + 1 < stroke.size(); ++k)
      if (distance2_to_piece(dot, stroke[k], stroke[k + 1]) <= r2) return false;
  }
  return true;
}

}  // namespace

float stroke_reading::off_share() const { return ink > 0 ? static_cast<float>(ink_off) / static_cast<float>(ink) : 0.0f; }

int stroke_reading::least_covered() const {
  if (covered.empty()) return -1;
  return static_cast<int>(std::min_element(covered.begin(), covered.end()) - covered.begin());
}

bool stroke_reading::strict_pass() const {
  // The empty check is needed because all_of is true for an empty list.
  return !covered.empty() && off_share() <= strict_off &&
         std::all_of(covered.begin(), covered.end(), [](float c) { return c >= strict_covered; });
}

// Meaningful only after strict_pass has failed: a passing reading would also get stroke_missing.
stroke_reading::reason_kind stroke_reading::reason() const {
  return off_share() > strict_off ? reason_kind::off_the_letter : reason_kind::stroke_missing;
}

stroke_reading read_strokes(const std::vector<std::vector<Vec2>>& strokes, const std::vector<Vec2>& ink) {
  stroke_reading r;
  r.ink = static_cast<int>(ink.size());
  for (const auto& stroke : strokes) r.covered.push_back(covered_share(stroke, ink));
  for (Vec2 dot : ink)
    if (off_every_stroke(dot, strokes)) ++r.ink_off;
  return r;
}
