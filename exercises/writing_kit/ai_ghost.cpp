/*
 * Builds a letter's model from its stroke paths, draws it, and answers whether a point lies on it.
 * on_create places the strokes on the screen and cuts them into segments; drawing uses the strokes
 * and ai_covers the segments, both with the same pen radius. A blinking highlight runs on a frame
 * countdown beside this.
 */
#include "exercises/writing_kit/ai_ghost.h"

#include <algorithm>
#include <limits>

#include "exercises/writing_kit/writing_strokes.h"

using namespace engine;

void ai_ghost::on_create() {
  frame = static_cast<float>(letter_);
  alpha = ghost_alpha;
  float ox = x - path_half_box, oy = y - path_half_box;
  // The bounds start inside out, so the first point sets all four. A letter without strokes leaves
  // them so, and ai_covers then refuses any point.
  left_ = top_ = std::numeric_limits<float>::max();
  right_ = bottom_ = std::numeric_limits<float>::lowest();
  for (const auto& stroke : letter_strokes(letter_)) {
    std::vector<Vec2>& placed = strokes_.emplace_back();
    for (Vec2 p : stroke) {
      placed.push_back({ox + p.x, oy + p.y});
      left_ = std::min(left_, placed.back().x), right_ = std::max(right_, placed.back().x);
      top_ = std::min(top_, placed.back().y), bottom_ = std::max(bottom_, placed.back().y);
    }
    if (placed.size() == 1) segments_.push_back({placed[0], placed[0]});
    for (std::size_t k = 1; k < placed.size(); ++k) segments_.push_back({placed[k - 1], placed[k]});
  }
  left_ -= pen_radius, top_ -= pen_radius, right_ += pen_radius, bottom_ += pen_radius;
}

bool ai_ghost::ai_covers(float px, float py) const {
  // The box already includes the pen radius, so this quick refusal loses no covered point.
  if (px < left_ || px > right_ || py < top_ || py > bottom_) return false;
  const float r2 = pen_radius * pen_radius;
  for (const Segment& s : segments_) {
    float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    float len2 = dx * dx + dy * dy;
    // t is the nearest place on the segment, held to its ends; a lone point has length 0 and takes
    // t = 0 instead of dividing by it. For a segment from (0,0) to (100,0) and the point (130,30),
    // t is 1 and the squared distance 1800, within 48 squared, 2304.
    float t = len2 > 0 ? std::clamp(((px - s.a.x) * dx + (py - s.a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float ex = s.a.x + t * dx - px, ey = s.a.y + t * dy - py;
    if (ex * ex + ey * ey <= r2) return true;
  }
  return false;
}

void ai_ghost::ai_highlight(int stroke) {
  bool known = stroke == highlight_whole || (stroke >= 0 && stroke < static_cast<int>(strokes_.size()));
  // An unknown index also ends a highlight that is already running.
  if (!known) return ai_highlight_off();
  highlight_ = stroke;
  highlight_left_ = highlight_frames;
}

void ai_ghost::ai_highlight_off() {
  highlight_ = no_highlight;
  highlight_left_ = 0;
}

bool ai_ghost::highlight_lit() const {
  if (highlighted() == no_highlight) return false;
  // Frames 0 to 14 since the start are lit, 15 to 29 dark, and so on: 300 frames make ten blinks.
  return (highlight_frames - highlight_left_) / blink_frames % 2 == 0;
}

void ai_ghost::on_update() {
  if (highlight_left_ > 0) --highlight_left_;
}

void ai_ghost::draw_stroke(const std::vector<Vec2>& stroke, Colour colour) const {
  Gfx& gfx = engine().gfx();
  for (std::size_t k = 1; k < stroke.size(); ++k)
    gfx.line(stroke[k - 1].x, stroke[k - 1].y, stroke[k].x, stroke[k].y, 2 * pen_radius, colour);
  // The circles round the ends and joints, and they are all that shows of a one-point stroke.
  for (Vec2 p : stroke) gfx.circle(p.x, p.y, pen_radius, colour);
}

void ai_ghost::on_draw() {
  // Drawn opaque in the colour the veil gives over the paper: translucent pieces would
  // darken wherever two of them overlap, beading every joint of the curves.
  Colour colour = mix(paper_colour, glyph_colour, alpha);
  for (const auto& stroke : strokes_) draw_stroke(stroke, colour);
  if (highlight_lit()) {
    Colour lit = mix(paper_colour, highlight_colour, highlight_alpha);
    for (int k = 0; k < static_cast<int>(strokes_.size()); ++k)
      if (highlight_ == highlight_whole || highlight_ == k) draw_stroke(strokes_[k], lit);
  }
  // The paper and the model stay while the ink, the demonstration's pen and its trail go
  // over them: hundreds of overlapping pieces, drawn once and copied.
  engine().gfx().backdrop();
}
