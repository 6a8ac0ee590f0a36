// The SDL backend's scrolling layer: a list that moves as one, by whole pixels, under
// pictures that stand still has its pixels moved rather than drawn again.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/sdl/sdl_backend.h"

namespace engine {
namespace {

// Past this share of the canvas, drawing the layer whole is cheaper than in pieces.
constexpr long whole_layer_percent = 70;
// The layer is worth making when the ordinary way would draw this share again.
constexpr long layer_from_percent = 20;
// Renders without a scroll after which the layer is given up and its memory with it.
constexpr long layer_idle_renders = 300;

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
    long redraw = area_of(frame_damage(drawn_, drawn_bounds_, list, bounds_, canvas));
    if (m == 0 || redraw * 100 <= canvas.area() * layer_from_percent) return false;
    if (!under_) {
      // In the canvas's format, so taking it into the canvas is a plain copy.
      Uint32 format = SDL_PIXELFORMAT_ARGB8888;
      SDL_QueryTexture(canvas_, &format, nullptr, nullptr, nullptr);
      under_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, canvas_w_, canvas_h_);
      if (!under_) return false;
      SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
    }
    split_ = m;
    bottom_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(m));
    bottom_bounds_ = first_of(bounds_, m);
    SDL_SetRenderTarget(renderer_, under_);
    cover_limit_ = m;
    clear_area(canvas);
    draw_area(list, 0, m, canvas);
    cover_limit_ = no_limit;
    damage_ = {canvas};
    under_valid_ = true;
    under_used_ = frame_;
  } else {
    for (std::size_t k = split_; k < n; ++k)
      if (!same(k)) return false;
    bottom_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(split_));
    bottom_bounds_ = first_of(bounds_, split_);
    int dx = 0, dy = 0;
    bool scrolled = scroll_damage(under_list_, under_bounds_, list, split_, dx, dy, damage_);
    if (!scrolled)
      damage_ = frame_damage(under_list_, under_bounds_, bottom_, bottom_bounds_, canvas,
                             [this](const DrawCmd& a, const DrawCmd& b, PixelRect& part) { return layer_growth(a, b, part); });
    SDL_SetRenderTarget(renderer_, under_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (area_of(damage_) * 100 > canvas.area() * whole_layer_percent) {
      damage_ = {canvas};
    } else if (scrolled) {
      // The software renderer copies within one picture safely (row by row, in the
      // order the overlap needs).
      SDL_Rect from{std::max(0, -dx), std::max(0, -dy), canvas_w_ - std::abs(dx), canvas_h_ - std::abs(dy)};
      SDL_Rect to{from.x + dx, from.y + dy, from.w, from.h};
      SDL_RenderCopy(renderer_, under_, &from, &to);
      ++scrolled_frames;
      under_used_ = frame_;
    }
    cover_limit_ = split_;
    for (const PixelRect& d : damage_) {
      clear_area(d);
      draw_area(list, 0, split_, d);
    }
    cover_limit_ = no_limit;
    // Where the canvas changed: what moved (old and new places) and what changed. The
    // plain background between the tiles is the same moved or not.
    damage_ = frame_damage(drawn_, drawn_bounds_, list, bounds_, canvas,
                           [this](const DrawCmd& a, const DrawCmd& b, PixelRect& part) { return layer_growth(a, b, part); });
  }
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
  SDL_SetRenderTarget(renderer_, canvas_);
  for (const PixelRect& d : damage_) {
    SDL_Rect at = sdl_rect(d);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, under_, &at, &at);
    draw_area(list, split_, n, d);
    unpresented_.push_back(at);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  under_list_ = bottom_;
  under_bounds_ = bottom_bounds_;
  if (frame_ - under_used_ > layer_idle_renders) under_valid_ = false;  // the list has come to rest
  return true;
}

void SdlBackend::drop_under() {
  if (under_) SDL_DestroyTexture(under_);
  under_ = nullptr;
  under_valid_ = false;
}

}  // namespace engine
