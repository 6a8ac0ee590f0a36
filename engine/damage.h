#pragma once
// Where one frame differs from the last: the rectangles a backend must draw again so its
// kept canvas shows the new list. Each command comes with its bounds on the canvas (all
// it may touch, already cut by its clip); a pixel outside every damaged rectangle is
// covered by the same commands in the same order in both frames, so it is unchanged.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  long area() const { return empty() ? 0 : static_cast<long>(w) * h; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect unite(const PixelRect& a, const PixelRect& b);
PixelRect intersect(const PixelRect& a, const PixelRect& b);
bool overlap(const PixelRect& a, const PixelRect& b);

struct FrameBounds {
  std::vector<PixelRect> rects;  // one per command
  // Commands whose pixels change when they are cut (scaled or turned copies): a damaged
  // rectangle that touches one grows to take it whole.
  std::vector<bool> whole;
  // How each command is drawn, where a backend has more than one way: the same command
  // drawn another way has changed.
  std::vector<std::uint8_t> path;
};

// Where a command that changed in place differs from what it was, when that is less
// than its old and new bounds (a dot layer that grew: its new dots); false otherwise.
using ChangedPart = std::function<bool(const DrawCmd& before, const DrawCmd& after, PixelRect& part)>;

// The damaged rectangles between two frames, merged where drawing them together costs
// little more than apart, within `canvas`; empty when the lists are equal. `also` is
// damaged whatever the lists say (a strip of the canvas that holds nothing yet).
std::vector<PixelRect> frame_damage(const DrawList& before, const FrameBounds& before_bounds, const DrawList& after,
                                    const FrameBounds& after_bounds, PixelRect canvas,
                                    const ChangedPart& changed_part = {}, const std::vector<PixelRect>& also = {});

}  // namespace engine
