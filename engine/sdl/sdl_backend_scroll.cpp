// The SDL backend's scrolling layer: a list that moves as one, by whole pixels, under
// pictures that stand still has its pixels moved rather than drawn again.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/soft_blend.h"

namespace engine {
namespace {

// Past this share of the canvas, drawing the layer whole is cheaper than in pieces.
constexpr long whole_layer_percent = 70;
// The layer is worth making when the ordinary way would draw this share again.
constexpr long layer_from_percent = 20;
// Renders without a scroll after which the layer is given up and its memory with it.
constexpr long layer_idle_renders = 300;
// Rows kept around what the list covers, so a tile that rises a little when chosen
// stays inside, and the least gap between two bands of rows not worth a seam.
constexpr int held_margin = 32;
constexpr int least_gap = 64;

long area_of(const std::vector<PixelRect>& rects) {
  return std::accumulate(rects.begin(), rects.end(), 0L, [](long a, const PixelRect& r) { return a + r.area(); });
}

// The command moved by dx, dy.
DrawCmd moved(DrawCmd c, float dx, float dy) {
  c.x += dx, c.y += dy;
  if (c.kind == DrawKind::line) c.w += dx, c.h += dy;  // its other end
  return c;
}

bool whole_number(float v) { return v == std::floor(v); }

// The whole-pixel move most of the first n commands made from `before` to `after`.
bool common_move(const DrawList& before, const DrawList& after, std::size_t n, int& dx, int& dy) {
  if (before.size() < n || after.size() < n) return false;
  struct Vote {
    int dx, dy, count;
  };
  std::vector<Vote> votes;
  for (std::size_t k = 0; k < n; ++k) {
    const DrawCmd &a = before[k], &b = after[k];
    if (a.kind != b.kind || a == b) continue;
    float fx = b.x - a.x, fy = b.y - a.y;
    if (!whole_number(fx) || !whole_number(fy) || std::fabs(fx) > 4096 || std::fabs(fy) > 4096) continue;
    if (!(moved(a, fx, fy) == b)) continue;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    auto v = std::find_if(votes.begin(), votes.end(), [&](const Vote& o) { return o.dx == ix && o.dy == iy; });
    if (v == votes.end()) votes.push_back({ix, iy, 1});
    else ++v->count;
  }
  auto best = std::max_element(votes.begin(), votes.end(), [](const Vote& a, const Vote& b) { return a.count < b.count; });
  if (best == votes.end()) return false;
  dx = best->dx, dy = best->dy;
  return true;
}

// A plain fill over all of a canvas: moved, it looks the same.
bool fills_canvas(const DrawCmd& c, int w, int h) {
  return c.kind == DrawKind::rect && !c.outline && std::lround(c.x) <= 0 && std::lround(c.y) <= 0 &&
         std::lround(c.x + c.w) >= w && std::lround(c.y + c.h) >= h;
}

FrameBounds first_of(const FrameBounds& b, std::size_t n) {
  FrameBounds out;
  out.rects.assign(b.rects.begin(), b.rects.begin() + static_cast<std::ptrdiff_t>(n));
  out.whole.assign(b.whole.begin(), b.whole.begin() + static_cast<std::ptrdiff_t>(n));
  out.path.assign(b.path.begin(), b.path.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

}  // namespace

bool SdlBackend::moves_exactly(const DrawCmd& before, const DrawCmd& after, bool variant, int dx, int dy) {
  // Each kind as it is drawn: where its position is rounded, the rounded position must
  // move by exactly dx, dy (a half unit left of zero rounds the other way).
  auto rounds = [](float b, float a, int d) { return std::lround(a) == std::lround(b) + d; };
  auto truncates = [](float b, float a, int d) { return static_cast<int>(a) == static_cast<int>(b) + d; };
  switch (after.kind) {
    case DrawKind::sprite: {
      if (after.angle != 0) return false;
      SpritePlace p0 = place_sprite(before), p1 = place_sprite(after);
      if (!p0.t || !p1.t) return true;  // drawn nowhere
      if (variant) return rounds(p0.dst.x, p1.dst.x, dx) && rounds(p0.dst.y, p1.dst.y, dy);
      return truncates(p0.dst.x, p1.dst.x, dx) && truncates(p0.dst.y, p1.dst.y, dy);
    }
    case DrawKind::text: {
      std::vector<TextLine> lines0 = text_lines(before);
      const std::vector<TextLine>& lines1 = text_lines(after);
      if (lines0.size() != lines1.size()) return false;
      for (std::size_t k = 0; k < lines1.size(); ++k)
        if (!truncates(lines0[k].at.x, lines1[k].at.x, dx) || !truncates(lines0[k].at.y, lines1[k].at.y, dy)) return false;
      return true;
    }
    case DrawKind::rect:
      return rounds(before.x, after.x, dx) && rounds(before.y, after.y, dy) &&
             rounds(before.x + before.w, after.x + after.w, dx) && rounds(before.y + before.h, after.y + after.h, dy);
    case DrawKind::round_rect:
    case DrawKind::dots:
      return rounds(before.x, after.x, dx) && rounds(before.y, after.y, dy);
    case DrawKind::circle:
      if (after.segments < 16 && after.segments > 0) return false;  // a polygon, drawn as triangles
      return rounds(before.x - before.radius, after.x - after.radius, dx) &&
             rounds(before.y - before.radius, after.y - after.radius, dy);
    case DrawKind::line:
    case DrawKind::gradient_h:
    case DrawKind::clip_begin:
    case DrawKind::clip_end:
      return false;  // triangles, whose edges need not move by whole pixels; clips are not layered
    case DrawKind::backdrop:
      return false;  // a screen with a still backdrop keeps that layer instead (prepare_backdrop)
  }
  return false;
}

bool SdlBackend::scroll_damage(const DrawList& before, const FrameBounds& before_bounds, const DrawList& list,
                               std::size_t n, int& dx, int& dy, std::vector<PixelRect>& damage) {
  if (!common_move(before, list, n, dx, dy) || std::abs(dx) >= canvas_w_ || std::abs(dy) >= canvas_h_) return false;
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  // The old commands moved as the layer's pixels will be: one that lands there exactly
  // as the new one is drawn needs no drawing; one that does not is taken as changed.
  shifted_.resize(n);
  shifted_bounds_ = first_of(before_bounds, n);
  for (std::size_t k = 0; k < n; ++k) {
    shifted_[k] = moved(before[k], static_cast<float>(dx), static_cast<float>(dy));
    PixelRect r = before_bounds.rects[k];
    r.x += dx, r.y += dy;
    shifted_bounds_.rects[k] = intersect(r, canvas);
    DrawCmd in_place = before[k];
    in_place.x = list[k].x, in_place.y = list[k].y;
    if (fills_canvas(before[k], canvas_w_, canvas_h_) && fills_canvas(list[k], canvas_w_, canvas_h_) && in_place == list[k]) {
      shifted_[k] = list[k];  // the background
      shifted_bounds_.rects[k] = bounds_.rects[k];
    } else if (shifted_[k] == list[k] && !bounds_.rects[k].empty() &&
               !moves_exactly(before[k], list[k], before_bounds.path[k] != 0, dx, dy)) {
      shifted_bounds_.path[k] = 0xFF;
    }
  }
  std::vector<PixelRect> strips;  // what came into view
  if (dx > 0) strips.push_back({0, 0, dx, canvas_h_});
  if (dx < 0) strips.push_back({canvas_w_ + dx, 0, -dx, canvas_h_});
  if (dy > 0) strips.push_back({0, 0, canvas_w_, dy});
  if (dy < 0) strips.push_back({0, canvas_h_ + dy, canvas_w_, -dy});
  damage = frame_damage(shifted_, shifted_bounds_, bottom_, bottom_bounds_, canvas,
                        [this](const DrawCmd& a, const DrawCmd& b, PixelRect& part) { return layer_growth(a, b, part); },
                        strips);
  return true;
}

bool SdlBackend::render_layered(const DrawList& list) {
  const std::size_t n = list.size();
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  const std::size_t no_limit = static_cast<std::size_t>(-1);
  if (drawn_.size() != n) return false;
  auto same = [&](std::size_t k) { return drawn_[k] == list[k] && drawn_bounds_.path[k] == bounds_.path[k]; };
  // What the layer needs drawn again, in the canvas's coordinates.
  std::vector<PixelRect> layer_damage;
  if (!under_valid_) {
    // Worth a layer: the list moved as one by whole pixels, and all after the last
    // command that moved so stands still.
    // A screen with a still backdrop keeps that layer instead (prepare_backdrop): what
    // moves over it is drawn there, and the layer made here would be given up again the
    // next time something over it moved another way.
    if (std::any_of(list.begin(), list.end(),
                    [](const DrawCmd& c) { return c.kind == DrawKind::clip_begin || c.kind == DrawKind::backdrop; }))
      return false;
    int dx = 0, dy = 0;
    if (!common_move(drawn_, list, n, dx, dy)) return false;
    std::size_t m = 0;
    for (std::size_t k = 0; k < n; ++k)
      if (!(drawn_[k] == list[k]) && moved(drawn_[k], static_cast<float>(dx), static_cast<float>(dy)) == list[k]) m = k + 1;
    for (std::size_t k = m; k < n; ++k)
      if (!same(k)) return false;
    // Under the split, all that changed moved so: pictures that each move their own way
    // (balloons rising, one of them still for a frame) have nothing to gain from moving
    // the layer's pixels, and would have it drawn and read back wherever they go.
    for (std::size_t k = 0; k < m; ++k)
      if (!(drawn_[k] == list[k]) && !(moved(drawn_[k], static_cast<float>(dx), static_cast<float>(dy)) == list[k])) return false;
    long redraw = area_of(frame_damage(drawn_, drawn_bounds_, list, bounds_, canvas));
    if (m == 0 || redraw * 100 <= canvas.area() * layer_from_percent) return false;
    hold_rows(list, bounds_, m, dy != 0);
    // A fade's layer left from before (the list faded in, then scrolled) goes as this one
    // comes: the next fade makes its own again from the canvas.
    drop_faded();
    const std::size_t pixels = static_cast<std::size_t>(canvas_w_) * static_cast<std::size_t>(layer_rows_);
    if (under_.size() != pixels) {
      SDL_QueryTexture(canvas_, &canvas_format_, nullptr, nullptr, nullptr);
      drop_under();  // before the new one is made: the two are never held at once
      under_.assign(pixels, 0);
    }
    ring_x_ = ring_y_ = 0;
    split_ = m;
    bottom_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(m));
    bottom_bounds_ = first_of(bounds_, m);
    layer_damage = {canvas};
    damage_ = {canvas};
    under_valid_ = true;
    under_used_ = frame_;
  } else {
    for (std::size_t k = split_; k < n; ++k)
      if (!same(k)) return false;
    bottom_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(split_));
    bottom_bounds_ = first_of(bounds_, split_);
    // The rows not held show the background alone: whatever else is under the still
    // pictures stays within the held rows, and moves along them only.
    for (std::size_t k = 0; k < split_; ++k)
      if (!fills_canvas(list[k], canvas_w_, canvas_h_) && !rows_held(bounds_.rects[k])) return false;
    int dx = 0, dy = 0;
    bool scrolled = scroll_damage(under_list_, under_bounds_, list, split_, dx, dy, layer_damage);
    if (scrolled && dy != 0 && !all_held_) return false;
    if (!scrolled)
      layer_damage = frame_damage(under_list_, under_bounds_, bottom_, bottom_bounds_, canvas,
                                  [this](const DrawCmd& a, const DrawCmd& b, PixelRect& part) { return layer_growth(a, b, part); });
    if (area_of(layer_damage) * 100 > canvas.area() * whole_layer_percent) {
      layer_damage = {canvas};
    } else if (scrolled) {
      // The pixels at x, y move to x + dx, y + dy: the ring starts dx, dy earlier.
      ring_x_ = ((ring_x_ - dx) % canvas_w_ + canvas_w_) % canvas_w_;
      ring_y_ = ((ring_y_ - dy) % canvas_h_ + canvas_h_) % canvas_h_;  // dy is 0 unless every row is held
      ++scrolled_frames;
      under_used_ = frame_;
    }
    // Where the canvas changed: what moved (old and new places) and what changed. The
    // plain background between the tiles is the same moved or not. Where the layer is
    // drawn again, the canvas is too: it is drawn there first.
    damage_ = frame_damage(drawn_, drawn_bounds_, list, bounds_, canvas,
                           [this](const DrawCmd& a, const DrawCmd& b, PixelRect& part) { return layer_growth(a, b, part); });
    damage_.insert(damage_.end(), layer_damage.begin(), layer_damage.end());
    if (layer_damage.size() == 1 && layer_damage[0] == canvas) damage_ = {canvas};
  }
  SDL_SetRenderTarget(renderer_, canvas_);
  cover_limit_ = split_;
  for (const PixelRect& d : layer_damage) {
    clear_area(d);
    draw_area(list, 0, split_, d);
    read_into_layer(d);
  }
  cover_limit_ = no_limit;
  // The canvas: the layer, with the still pictures over it. A picture drawn whole (a
  // scaled copy) is not cut by a damaged rectangle's edge: the rectangle takes it in.
  bool grew = true;
  while (grew) {
    grew = false;
    for (PixelRect& r : damage_)
      for (std::size_t k = split_; k < n; ++k)
        if (bounds_.whole[k] && overlap(r, bounds_.rects[k]) && !(intersect(unite(r, bounds_.rects[k]), canvas) == r))
          r = intersect(unite(r, bounds_.rects[k]), canvas), grew = true;
  }
  int over_x = 0, over_y = 0;
  const Cached* over = blendable_last(list, over_x, over_y);
  for (const PixelRect& d : damage_) {
    unpresented_.push_back(sdl_rect(d));
    if (!over) {
      layer_to_canvas(d, nullptr, 0, 0);
      draw_area(list, split_, n, d);
      continue;
    }
    // The backend blends the last still picture itself as it takes the layer in, in the
    // same pass; where others lie (the title, the buttons) the renderer then draws that
    // part again, the layer and every still picture over it, in their order.
    layer_to_canvas(d, over, over_x, over_y);
    for (std::size_t k = split_; k + 1 < n; ++k) {
      PixelRect part = intersect(d, bounds_.rects[k]);
      if (part.empty()) continue;
      bool grown = true;  // a picture drawn whole is not cut (as above)
      while (grown) {
        grown = false;
        for (std::size_t j = split_; j < n; ++j)
          if (bounds_.whole[j] && overlap(part, bounds_.rects[j]) && !(intersect(unite(part, bounds_.rects[j]), d) == part))
            part = intersect(unite(part, bounds_.rects[j]), d), grown = true;
      }
      layer_to_canvas(part, nullptr, 0, 0);
      draw_area(list, split_, n, part);
    }
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  under_list_ = bottom_;
  under_bounds_ = bottom_bounds_;
  if (frame_ - under_used_ > layer_idle_renders) under_valid_ = false;  // the list has come to rest
  return true;
}

void SdlBackend::read_into_layer(const PixelRect& d) {
  const PixelRect r = intersect(d, PixelRect{0, 0, canvas_w_, canvas_h_});
  if (r.empty()) return;
  const int x0 = (r.x + ring_x_) % canvas_w_;
  const int w1 = std::min(r.w, canvas_w_ - x0);
  for (int y = r.y; y < r.y + r.h;) {
    const int first = storage_row(y);
    if (first < 0) {
      // What a row not held shows, read while the canvas has only what is under the split.
      SDL_Rect one{r.x, y, 1, 1};
      SDL_RenderReadPixels(renderer_, &one, canvas_format_, &outside_, 4);
      ++y;
      while (y < r.y + r.h && storage_row(y) < 0) ++y;
      continue;
    }
    // A run of rows that follow one another in the layer, in up to two pieces where it
    // crosses the ring's seam across.
    int rows = 1;
    while (y + rows < r.y + r.h && storage_row(y + rows) == first + rows) ++rows;
    for (int part_x : {0, 1}) {
      const int w = part_x ? r.w - w1 : w1;
      if (w <= 0) continue;
      SDL_Rect from{r.x + (part_x ? w1 : 0), y, w, rows};
      std::uint32_t* to = under_.data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(canvas_w_) +
                          static_cast<std::size_t>(part_x ? 0 : x0);
      SDL_RenderReadPixels(renderer_, &from, canvas_format_, to, canvas_w_ * 4);
    }
    y += rows;
  }
}

void SdlBackend::layer_to_canvas(const PixelRect& d, const Cached* over, int over_x, int over_y) {
  const PixelRect r = intersect(d, PixelRect{0, 0, canvas_w_, canvas_h_});
  if (r.empty()) return;
  SDL_RenderFlush(renderer_);  // what is queued for the canvas lands before its pixels are written
  // In bands of rows that stay in the cache between being composed and being copied.
  const int band = std::clamp(32768 / r.w, 1, r.h);
  rows_.resize(static_cast<std::size_t>(band) * static_cast<std::size_t>(r.w));
  for (int top = r.y; top < r.y + r.h; top += band) {
    const int rows = std::min(band, r.y + r.h - top);
    const PixelRect band_rect{r.x, top, r.w, rows};
    // The columns where `over` lies in these rows are composed with it (where copy_whole
    // would draw: its pieces, the clear ones left out, or all of it); the others are
    // copied onto the canvas straight from the layer, when its rows follow one another there.
    spans_.clear();
    const int first = storage_row(top);
    bool straight = first >= 0;
    for (int k = 1; k < rows && straight; ++k) straight = storage_row(top + k) == first + k;
    if (!straight) {
      spans_.emplace_back(r.x, r.x + r.w);
    } else if (over) {
      each_piece(*over, [&](const SDL_Rect& part, const std::uint32_t*, int) {
        const PixelRect at = intersect(band_rect, PixelRect{over_x + part.x, over_y + part.y, part.w, part.h});
        if (!at.empty()) spans_.emplace_back(at.x, at.x + at.w);
      });
      std::sort(spans_.begin(), spans_.end());
      std::size_t kept = 0;
      for (const auto& span : spans_) {
        if (kept > 0 && span.first <= spans_[kept - 1].second) spans_[kept - 1].second = std::max(spans_[kept - 1].second, span.second);
        else spans_[kept++] = span;
      }
      spans_.resize(kept);
    }
    // Columns [x0, x1) of the layer's pixels, in up to two pieces where they cross the
    // ring's seam.
    auto layer_piece = [&](int x0, int x1, const auto& take) {
      const int c0 = (x0 + ring_x_) % canvas_w_, w1 = std::min(x1 - x0, canvas_w_ - c0);
      take(x0, c0, w1);
      if (w1 < x1 - x0) take(x0 + w1, 0, x1 - x0 - w1);
    };
    auto copy_straight = [&](int x0, int x1) {
      if (x1 <= x0) return;
      const std::uint32_t* from = under_.data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(canvas_w_);
      layer_piece(x0, x1, [&](int x, int column, int w) {
        SDL_Rect at{x, top, w, rows};
        SDL_UpdateTexture(canvas_, &at, from + column, canvas_w_ * 4);
      });
    };
    auto compose = [&](int x0, int x1) {
      const int w = x1 - x0;
      for (int k = 0; k < rows; ++k) {
        std::uint32_t* out = rows_.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(w);
        const int row = storage_row(top + k);
        if (row < 0) {
          std::fill(out, out + w, outside_);
          continue;
        }
        const std::uint32_t* from = under_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(canvas_w_);
        layer_piece(x0, x1, [&](int x, int column, int n) {
          std::memcpy(out + (x - x0), from + column, static_cast<std::size_t>(n) * 4);
        });
      }
      if (over) {
        const PixelRect span_rect{x0, top, w, rows};
        each_piece(*over, [&](const SDL_Rect& part, const std::uint32_t* pixels, int pitch) {
          const PixelRect at = intersect(span_rect, PixelRect{over_x + part.x, over_y + part.y, part.w, part.h});
          for (int y = at.y; y < at.y + at.h; ++y)
            blend_row(rows_.data() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(w) + (at.x - x0),
                      pixels + static_cast<std::size_t>(y - over_y - part.y) * static_cast<std::size_t>(pitch) +
                          (at.x - over_x - part.x),
                      at.w);
        });
      }
      SDL_Rect at{x0, top, w, rows};
      SDL_UpdateTexture(canvas_, &at, rows_.data(), w * 4);
    };
    int x = r.x;
    for (const auto& [from, to] : spans_) {
      copy_straight(x, from);
      compose(from, to);
      x = to;
    }
    copy_straight(x, r.x + r.w);
  }
}

void SdlBackend::hold_rows(const DrawList& list, const FrameBounds& bounds, std::size_t count, bool every_row) {
  // The rows anything under the split covers, with a margin, in bands; a plain fill
  // over all of the canvas looks the same in every row, and is read once (outside_).
  std::vector<std::pair<int, int>> bands;
  for (std::size_t k = 0; k < count && !every_row; ++k) {
    const PixelRect& b = bounds.rects[k];
    if (b.empty() || fills_canvas(list[k], canvas_w_, canvas_h_)) continue;
    bands.emplace_back(std::max(0, b.y - held_margin), std::min(canvas_h_, b.y + b.h + held_margin));
  }
  std::sort(bands.begin(), bands.end());
  std::vector<std::pair<int, int>> joined;
  for (const auto& band : bands) {
    if (!joined.empty() && band.first < joined.back().second + least_gap) joined.back().second = std::max(joined.back().second, band.second);
    else joined.push_back(band);
  }
  slot_.assign(static_cast<std::size_t>(canvas_h_), -1);
  held_before_.assign(static_cast<std::size_t>(canvas_h_) + 1, 0);
  layer_rows_ = 0;
  for (const auto& [top, end] : joined)
    for (int y = top; y < end; ++y) slot_[static_cast<std::size_t>(y)] = layer_rows_++;
  // Bands that leave little out are not worth it: every row is held, and the list may
  // then move up and down too.
  all_held_ = every_row || static_cast<long>(canvas_h_ - layer_rows_) * 10 < canvas_h_;
  if (all_held_) {
    layer_rows_ = canvas_h_;
    std::iota(slot_.begin(), slot_.end(), 0);
  }
  for (int y = 0; y < canvas_h_; ++y)
    held_before_[static_cast<std::size_t>(y) + 1] = held_before_[static_cast<std::size_t>(y)] + (slot_[static_cast<std::size_t>(y)] >= 0 ? 1 : 0);
}

bool SdlBackend::rows_held(const PixelRect& r) const {
  if (r.empty()) return true;
  const int y0 = std::clamp(r.y, 0, canvas_h_), y1 = std::clamp(r.y + r.h, 0, canvas_h_);
  return held_before_[static_cast<std::size_t>(y1)] - held_before_[static_cast<std::size_t>(y0)] == y1 - y0;
}

void SdlBackend::drop_under() {
  under_.clear();
  under_.shrink_to_fit();
  under_valid_ = false;
}

}  // namespace engine
