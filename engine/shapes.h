#pragma once
// Collision shapes in room coordinates: rectangles, circles and points. Rotation does
// not turn a shape; the game's tappable things are upright, and it keeps tests exact.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

enum class ShapeKind : std::uint8_t { none, rect, circle, point };

// A shape relative to its instance's position, before scaling.
struct Shape {
  ShapeKind kind = ShapeKind::none;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rect: corners; circle: centre (x1, y1), radius x2

  static Shape rect(float left, float top, float right, float bottom) { return {ShapeKind::rect, left, top, right, bottom}; }
  static Shape circle(float radius, float cx = 0, float cy = 0) { return {ShapeKind::circle, cx, cy, radius, 0}; }
  static Shape point() { return {ShapeKind::point, 0, 0, 0, 0}; }
};

// A shape placed in the room.
struct WorldShape {
  ShapeKind kind = ShapeKind::none;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rect: min and max corner; circle: centre, radius; point: x1, y1

  // Places a shape at (x, y) with scale; a negative scale mirrors it.
  static WorldShape place(const Shape& shape, float x, float y, float scale_x, float scale_y);

  bool contains(float px, float py) const;
  bool overlaps(const WorldShape& other) const;
  // Bounding box: min x, min y, max x, max y.
  void bounds(float& left, float& top, float& right, float& bottom) const;
};

// A uniform grid over a snapshot of shapes, for many probes against many shapes in one
// frame (the writing judge tests thousands of points against hundreds of ink dots).
class ShapeIndex {
 public:
  explicit ShapeIndex(float cell_size = 32) : cell_(cell_size) {}

  void clear();
  void add(int id, const WorldShape& shape);
  std::size_t size() const { return shapes_.size(); }

  // Any shape containing the point? Returns its id, or -1.
  int first_at(float x, float y) const;
  // Any shape overlapping `probe`? Returns its id, or -1.
  int first_overlapping(const WorldShape& probe) const;
  // Every shape overlapping `probe`, ids in insertion order.
  std::vector<int> all_overlapping(const WorldShape& probe) const;

 private:
  std::int64_t key(int cx, int cy) const { return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy); }
  template <class Fn>
  void visit_cells(float left, float top, float right, float bottom, Fn&& fn) const;

  float cell_;
  std::vector<std::pair<int, WorldShape>> shapes_;
  std::unordered_map<std::int64_t, std::vector<int>> cells_;  // cell -> indices into shapes_
  mutable std::vector<std::uint32_t> seen_;                   // de-duplication of multi-cell shapes
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace engine
