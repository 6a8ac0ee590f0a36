/*
 * Places shapes in the room, tests them against points and each other, and indexes many of them in
 * a square grid. A shape is first placed, which puts its corners in order and makes its radius
 * non-negative; the tests rely on both. The index lists each shape in every cell its bounding box
 * touches, so a probe looks only at the cells it covers and then runs the exact test. Touching
 * edges count as a hit throughout.
 */
#include "engine/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape WorldShape::place(const Shape& s, float x, float y, float sx, float sy) {
  WorldShape w;
  w.kind = s.kind;
  switch (s.kind) {
    case ShapeKind::none:
      break;
    // A negative scale swaps the corners, so they are sorted again: -10..30 at x = 100 with scale
    // -1 gives 110 and 70, stored as 70..110.
    case ShapeKind::rect: {
      float ax = x + s.x1 * sx, bx = x + s.x2 * sx;
      float ay = y + s.y1 * sy, by = y + s.y2 * sy;
      w.x1 = std::min(ax, bx);
      w.x2 = std::max(ax, bx);
      w.y1 = std::min(ay, by);
      w.y2 = std::max(ay, by);
      break;
    }
    case ShapeKind::circle:
      w.x1 = x + s.x1 * sx;
      w.y1 = y + s.y1 * sy;
      // An unevenly scaled circle keeps the larger radius: generous to small fingers.
      w.x2 = s.x2 * std::max(std::fabs(sx), std::fabs(sy));
      break;
    case ShapeKind::point:
      // A point ignores both its own offset and the scale.
      w.x1 = x;
      w.y1 = y;
      break;
  }
  return w;
}

bool WorldShape::contains(float px, float py) const {
  switch (kind) {
    case ShapeKind::rect:
      return px >= x1 && px <= x2 && py >= y1 && py <= y2;
    case ShapeKind::circle: {
      float dx = px - x1, dy = py - y1;
      return dx * dx + dy * dy <= x2 * x2;
    }
    case ShapeKind::point:
      return px == x1 && py == y1;
    case ShapeKind::none:
      break;
  }
  return false;
}

// The none and point cases go first, so that what is left below is two rectangles, two circles, or
// one of each.
bool WorldShape::overlaps(const WorldShape& o) const {
  if (kind == ShapeKind::none || o.kind == ShapeKind::none) return false;
  if (kind == ShapeKind::point) return o.contains(x1, y1);
  if (o.kind == ShapeKind::point) return contains(o.x1, o.y1);
  if (kind == ShapeKind::rect && o.kind == ShapeKind::rect)
    return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2;
  if (kind == ShapeKind::circle && o.kind == ShapeKind::circle) {
    float dx = x1 - o.x1, dy = y1 - o.y1, r = x2 + o.x2;
    return dx * dx + dy * dy <= r * r;
  }
  const WorldShape& c = kind == ShapeKind::circle ? *this : o;
  const WorldShape& r = kind == ShapeKind::circle ? o : *this;
  // The rectangle's point nearest to the circle's centre. For a rectangle 0..10 both ways and a
  // centre at (13, 14) that is (10, 10), at distance 5, so a radius of 5 just touches.
  float nx = std::clamp(c.x1, r.x1, r.x2), ny = std::clamp(c.y1, r.y1, r.y2);
  float dx = c.x1 - nx, dy = c.y1 - ny;
  return dx * dx + dy * dy <= c.x2 * c.x2;
}

void WorldShape::bounds(float& left, float& top, float& right, float& bottom) const {
  switch (kind) {
    case ShapeKind::rect:
      left = x1, top = y1, right = x2, bottom = y2;
      return;
    case ShapeKind::circle:
      left = x1 - x2, top = y1 - x2, right = x1 + x2, bottom = y1 + x2;
      return;
    default:
      left = right = x1, top = bottom = y1;
  }
}

// The marks in seen_ may stay: they hold stamps of earlier probes, which the next one does not
// match.
void ShapeIndex::clear() {
  shapes_.clear();
  cells_.clear();
}

template <class Fn>
void ShapeIndex::visit_cells(float left, float top, float right, float bottom, Fn&& fn) const {
  // Floor, not a plain cast, which would round -0.5 to 0 and merge the cells on both sides of
  // zero. With cells of 32, a span of 20..70 covers cells 0 to 2.
  int cx0 = static_cast<int>(std::floor(left / cell_)), cx1 = static_cast<int>(std::floor(right / cell_));
  int cy0 = static_cast<int>(std::floor(top / cell_)), cy1 = static_cast<int>(std::floor(bottom / cell_));
  for (int cx = cx0; cx <= cx1; ++cx)
    for (int cy = cy0; cy <= cy1; ++cy) fn(key(cx, cy));
}

void ShapeIndex::add(int id, const WorldShape& shape) {
  if (shape.kind == ShapeKind::none) return;
  int index = static_cast<int>(shapes_.size());
  shapes_.emplace_back(id, shape);
  float l, t, r, b;
  shape.bounds(l, t, r, b);
  visit_cells(l, t, r, b, [&](std::int64_t k) { cells_[k].push_back(index); });
}

// One cell is enough, since a shape containing the point is listed in the point's cell. Lists grow
// in insertion order, so the earliest added shape wins. The id -1 means no hit and should not be
// given to a shape.
int ShapeIndex::first_at(float x, float y) const {
  auto found = cells_.find(key(static_cast<int>(std::floor(x / cell_)), static_cast<int>(std::floor(y / cell_))));
  if (found == cells_.end()) return -1;
  for (int index : found->second) {
    const auto& entry = shapes_[static_cast<std::size_t>(index)];
    if (entry.second.contains(x, y)) return entry.first;
  }
  return -1;
}

// Although const, it writes seen_ and stamp_, so one index can serve only one such probe at a
// time.
std::vector<int> ShapeIndex::all_overlapping(const WorldShape& probe) const {
  std::vector<int> hits;
  if (seen_.size() < shapes_.size()) seen_.assign(shapes_.size(), 0);
  // A new stamp makes all old marks void without clearing them. When the counter wraps to 0, the
  // value of an unmarked entry, the marks are wiped and counting restarts at 1.
  if (++stamp_ == 0) std::fill(seen_.begin(), seen_.end(), 0), stamp_ = 1;
  std::vector<int> indices;
  float l, t, r, b;
  probe.bounds(l, t, r, b);
  visit_cells(l, t, r, b, [&](std::int64_t k) {
    auto found = cells_.find(k);
    if (found == cells_.end()) return;
    for (int index : found->second) {
      auto& mark = seen_[static_cast<std::size_t>(index)];
      if (mark == stamp_) continue;
      // Marked before the test, so a shape that misses is not tested again in the next cell
      // either.
      mark = stamp_;
      if (shapes_[static_cast<std::size_t>(index)].second.overlaps(probe)) indices.push_back(index);
    }
  });
  // Hits arrive cell by cell; sorting the indices restores insertion order, which
  // first_overlapping needs for its front() to be the earliest added.
  std::sort(indices.begin(), indices.end());
  for (int index : indices) hits.push_back(shapes_[static_cast<std::size_t>(index)].first);
  return hits;
}

int ShapeIndex::first_overlapping(const WorldShape& probe) const {
  if (probe.kind == ShapeKind::point) return first_at(probe.x1, probe.y1);
  auto hits = all_overlapping(probe);
  return hits.empty() ? -1 : hits.front();
}

}  // namespace engine
