#pragma once
// One frame's drawing, recorded as a list of commands in screen coordinates. Backends
// render the list; the headless test backend keeps it so tests can ask what was drawn,
// and a list equal to the previous frame's is not rendered again.
#include <vector>

#include "engine/assets.h"
#include "engine/text_ref.h"
#include "engine/types.h"

namespace engine {

enum class DrawKind : std::uint8_t {
  sprite,        // sprite, frame, x, y, scale, angle, tint, alpha, optional source part
  rect,          // x, y, w, h (filled, or outlined with width)
  round_rect,    // x, y, w, h, radius (filled, or outlined with width)
  circle,        // x, y centre, radius, segments (filled, or outlined with width)
  line,          // x, y to x2, y2, width
  gradient_h,    // x, y, w, h from colour (left) to colour2 (right)
  text,          // text at x, y with font and alignment
  clip_begin,    // later commands are clipped to x, y, w, h
  clip_end,
  dots,          // the dot layer `sprite` with its first `frame` dots of generation `segments`, faded by alpha
  backdrop,      // everything before it in the list is the screen's still backdrop (Gfx::backdrop)
};

// Pictures the engine draws itself, used by particles and sequences; any backend knows them.
enum class BuiltinSprite : int { disk = -2, star = -3, cloud = -4, ring = -5, square = -6 };

struct DrawCmd {
  DrawKind kind = DrawKind::rect;
  bool outline = false;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  SpriteId sprite = -1;  // or a BuiltinSprite value
  int frame = 0;
  FontId font = -1;
  int segments = 0;
  Colour colour{}, colour2{};
  float alpha = 1;
  float x = 0, y = 0, w = 0, h = 0;  // also x2, y2 of lines in w, h
  float scale_x = 1, scale_y = 1, angle = 0;
  float radius = 0, width = 1;
  float part_x = 0, part_y = 0, part_w = -1, part_h = -1;  // sprite source part; w < 0: whole frame
  float line_sep = -1, wrap_width = -1;                    // text; < 0: the font's own / no wrapping
  TextRef text;  // a number, not a string: lists copy and compare without the heap

  bool operator==(const DrawCmd&) const = default;
};

using DrawList = std::vector<DrawCmd>;

}  // namespace engine
