#include "engine/damage.h"

#include <algorithm>

namespace engine {
namespace {

// Above this many rectangles they are merged pairwise until this many are left: walking
// the list once per rectangle stops paying.
constexpr std::size_t max_rects = 12;

void add(std::vector<PixelRect>& out, const PixelRect& r, const PixelRect& canvas) {
  PixelRect cut = intersect(r, canvas);
  if (!cut.empty()) out.push_back(cut);
}

// Joins rectangles that overlap, or whose union costs little more than the two.
void merge(std::vector<PixelRect>& rects) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t a = 0; a < rects.size() && !changed; ++a)
      for (std::size_t b = a + 1; b < rects.size() && !changed; ++b) {
        PixelRect u = unite(rects[a], rects[b]);
        if (overlap(rects[a], rects[b]) || u.area() * 4 <= (rects[a].area() + rects[b].area()) * 5) {
          rects[a] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          changed = true;
        }
      }
  }
  while (rects.size() > max_rects) {
    std::size_t best_a = 0, best_b = 1;
    long best = -1;
    for (std::size_t a = 0; a < rects.size(); ++a)
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        long extra = unite(rects[a], rects[b]).area() - rects[a].area() - rects[b].area();
        if (best < 0 || extra < best) best = extra, best_a = a, best_b = b;
      }
    rects[best_a] = unite(rects[best_a], rects[best_b]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best_b));
    merge(rects);
  }
}

// The middles of two lists of different lengths, [head, end0) and [head, end1), walked
// side by side: a command found again a little further on in the other list marks the
// ones passed over as taken out or put in, and only those are damaged (a trail's dots
// going, a dot added in the middle of a tracing's); two that differ where neither is
// found again damage both. A pixel outside those is covered by the same commands, drawn
// within the same bounds, in the same order in both frames. False when the walk looked
// too far (lists that hardly match): the middles are then damaged whole.
template <typename Same>
bool align_middle(const FrameBounds& before_bounds, const FrameBounds& after_bounds, std::size_t head, std::size_t end0, std::size_t end1, const Same& same,
                  const PixelRect& canvas, std::vector<PixelRect>& rects) {
  constexpr std::size_t reach = 64;  // how far on a command is looked for
  long budget = 16L * static_cast<long>(std::max(end0, end1) - head) + 1024;  // comparisons
  const std::size_t first = rects.size();
  std::size_t i = head, j = head;
  auto give_up = [&] {
    rects.resize(first);
    return false;
  };
  // The same command at the same bounds (a command whose clip changed differs).
  auto matched = [&](std::size_t a, std::size_t b) { return same(a, b) && before_bounds.rects[a] == after_bounds.rects[b]; };
  while (i < end0 && j < end1) {
    if (--budget < 0) return give_up();
    if (matched(i, j)) {
      ++i, ++j;
      continue;
    }
    std::size_t found_i = 0, found_j = 0;
    for (std::size_t d = 1; d <= reach && !found_i && !found_j; ++d) {
      if ((budget -= 2) < 0) return give_up();
      if (i + d < end0 && matched(i + d, j)) found_i = i + d;
      else if (j + d < end1 && matched(i, j + d)) found_j = j + d;
    }
    if (found_i) {
      for (; i < found_i; ++i) add(rects, before_bounds.rects[i], canvas);
    } else if (found_j) {
      for (; j < found_j; ++j) add(rects, after_bounds.rects[j], canvas);
    } else {
      add(rects, before_bounds.rects[i++], canvas);
      add(rects, after_bounds.rects[j++], canvas);
    }
  }
  for (; i < end0; ++i) add(rects, before_bounds.rects[i], canvas);
  for (; j < end1; ++j) add(rects, after_bounds.rects[j], canvas);
  return true;
}

}  // namespace

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return PixelRect{};
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

bool overlap(const PixelRect& a, const PixelRect& b) { return !intersect(a, b).empty(); }

std::vector<PixelRect> frame_damage(const DrawList& before, const FrameBounds& before_bounds, const DrawList& after,
                                    const FrameBounds& after_bounds, PixelRect canvas,
                                    const ChangedPart& changed_part, const std::vector<PixelRect>& also) {
  std::vector<PixelRect> rects;
  for (const PixelRect& r : also) add(rects, r, canvas);
  // The common start and end stay; between them, commands at the same place that
  // differ damage their old and new bounds. A pixel whose commands changed lies in the
  // bounds of one that differs from the command at its place in the other list, or of
  // one with no such command: when the middle grew or shrank (sparks added as a balloon
  // bursts), what comes before the change is not drawn again for it.
  std::size_t n0 = before.size(), n1 = after.size();
  auto path = [](const FrameBounds& b, std::size_t k) { return k < b.path.size() ? b.path[k] : 0; };
  auto same = [&](std::size_t k0, std::size_t k1) {
    return before[k0] == after[k1] && path(before_bounds, k0) == path(after_bounds, k1);
  };
  std::size_t head = 0;
  while (head < n0 && head < n1 && same(head, head)) ++head;
  std::size_t tail = 0;
  while (tail < n0 - head && tail < n1 - head && same(n0 - 1 - tail, n1 - 1 - tail)) ++tail;
  if (n0 - head - tail == n1 - head - tail) {
    for (std::size_t k = head; k < n0 - tail; ++k)
      if (!same(k, k)) {
        PixelRect part;
        if (changed_part && changed_part(before[k], after[k], part)) {
          add(rects, intersect(part, after_bounds.rects[k]), canvas);
          continue;
        }
        add(rects, before_bounds.rects[k], canvas);
        if (!(after_bounds.rects[k] == before_bounds.rects[k])) add(rects, after_bounds.rects[k], canvas);
      }
  } else if (!align_middle(before_bounds, after_bounds, head, n0 - tail, n1 - tail, same, canvas, rects)) {
    // Lists that hardly match: a command the same at the same place in both is still
    // left out.
    for (std::size_t k = head; k < n0 - tail; ++k)
      if (k >= n1 - tail || !same(k, k)) add(rects, before_bounds.rects[k], canvas);
    for (std::size_t k = head; k < n1 - tail; ++k)
      if (k >= n0 - tail || !same(k, k)) add(rects, after_bounds.rects[k], canvas);
  }
  if (rects.empty()) return rects;
  merge(rects);
  // A copy drawn whole must not be cut by a rectangle's edge: the rectangle takes it in.
  bool grew = true;
  while (grew) {
    grew = false;
    for (PixelRect& r : rects)
      for (std::size_t k = 0; k < n1; ++k)
        if (after_bounds.whole[k] && overlap(r, after_bounds.rects[k])) {
          PixelRect u = intersect(unite(r, after_bounds.rects[k]), canvas);
          if (!(u == r)) r = u, grew = true;
        }
    if (grew) merge(rects);
  }
  return rects;
}

}  // namespace engine
