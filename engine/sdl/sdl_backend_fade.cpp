// The SDL backend's fade layer: a translucent box over the whole canvas (the fade
// between screens and between a play's tasks) is blended by the backend itself. What
// lies under it is kept in a picture of its own, drawn again only where it changed, and
// each frame of the fade is that picture with the box and the vignette blended in one
// pass. Drawn the ordinary way, every frame of a fade drew the whole screen under it and
// then the box through the renderer's blend: 10.5 ms a frame for half a second.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/soft_blend.h"

namespace engine {

std::size_t SdlBackend::fade_box(const DrawList& list, std::uint32_t& pixel) const {
  const std::size_t n = list.size();
  std::size_t found = n;
  bool clipped = false;
  for (std::size_t k = 0; k < n; ++k) {
    const DrawCmd& c = list[k];
    if (c.kind == DrawKind::clip_begin || c.kind == DrawKind::clip_end) {
      clipped = c.kind == DrawKind::clip_begin;
      if (found < n) return n;  // what follows the box is taken in whole, unclipped
      continue;
    }
    if (c.kind == DrawKind::backdrop && found < n) return n;
    if (c.kind != DrawKind::rect || c.outline || clipped) continue;
    // As fill_rect draws it: in 64 steps of opacity, from a tile of that alpha.
    const auto level = static_cast<std::uint32_t>(std::lround(std::clamp(c.alpha, 0.0f, 1.0f) * 64));
    if (level == 0 || level >= 64) continue;
    const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
    const int right = static_cast<int>(std::lround(c.x + c.w)), bottom = static_cast<int>(std::lround(c.y + c.h));
    if (x > 0 || y > 0 || right < canvas_w_ || bottom < canvas_h_) continue;
    const float a = static_cast<float>(level) / 64;
    pixel = (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (std::uint32_t(c.colour.r) << 16) |
            (std::uint32_t(c.colour.g) << 8) | c.colour.b;
    found = k;
  }
  return found;
}

bool SdlBackend::render_faded(const DrawList& list) {
  const std::size_t n = list.size();
  std::uint32_t pixel = 0;
  const std::size_t box = fade_box(list, pixel);
  if (box >= n) return false;
  // Whatever comes after the box is drawn over it as the renderer would, but the
  // vignette when the backend can blend it itself (a ready variant, last).
  int over_x = 0, over_y = 0;
  const Cached* over = box + 2 == n ? blendable_last(list, over_x, over_y) : nullptr;
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  const std::size_t pixels = static_cast<std::size_t>(canvas_w_) * static_cast<std::size_t>(canvas_h_);
  // The scrolling layer is given up whenever a frame is not drawn from it: its pixels
  // go, so the fade's own never stand beside them.
  drop_under();
  faded_scene_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(box));
  FrameBounds scene_bounds;
  scene_bounds.rects.assign(bounds_.rects.begin(), bounds_.rects.begin() + static_cast<std::ptrdiff_t>(box));
  scene_bounds.whole.assign(bounds_.whole.begin(), bounds_.whole.begin() + static_cast<std::ptrdiff_t>(box));
  scene_bounds.path.assign(bounds_.path.begin(), bounds_.path.begin() + static_cast<std::ptrdiff_t>(box));
  if (!faded_valid_ || faded_under_.size() != pixels) {
    SDL_QueryTexture(canvas_, &faded_format_, nullptr, nullptr, nullptr);
    faded_under_.assign(pixels, 0);
    damage_ = {canvas};
  } else {
    damage_ = frame_damage(faded_list_, faded_bounds_, faded_scene_, scene_bounds, canvas,
                           [this, &scene_bounds](const DrawCmd& a, const DrawCmd& b, PixelRect& part) {
                             return changed_part(faded_list_, faded_bounds_, faded_scene_, scene_bounds, a, b, part);
                           });
    long area = std::accumulate(damage_.begin(), damage_.end(), 0L, [](long s, const PixelRect& r) { return s + r.area(); });
    if (area * 100 > canvas.area() * 70) damage_ = {canvas};
  }
  // What is under the box, where it changed: drawn on the canvas (which is written whole
  // below) as an ordinary frame would draw it, and read into the kept picture.
  const std::size_t first = prepare_backdrop(list);
  SDL_SetRenderTarget(renderer_, canvas_);
  cover_limit_ = box;  // the box and the vignette are taken in below: they cover nothing here
  for (const PixelRect& d : damage_) {
    if (first > 0) {
      SDL_Rect area = sdl_rect(d);
      SDL_RenderSetClipRect(renderer_, &area);
      SDL_RenderCopy(renderer_, backdrop_.texture, &area, &area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else if (!opaque_first(d)) {
      clear_area(d);
    }
    if (first <= box) draw_area(list, first, box, d);
    SDL_Rect from = sdl_rect(d);
    SDL_RenderReadPixels(renderer_, &from, faded_format_,
                         faded_under_.data() + static_cast<std::size_t>(d.y) * static_cast<std::size_t>(canvas_w_) +
                             static_cast<std::size_t>(d.x),
                         canvas_w_ * 4);
  }
  cover_limit_ = static_cast<std::size_t>(-1);
  // The canvas is written below straight into its pixels: what the renderer still has
  // queued for it goes first.
  SDL_RenderFlush(renderer_);
  // The canvas: the kept picture, the box blended over it, the vignette over that, in
  // bands of rows that stay in the cache between being composed and being copied.
  const int band = std::clamp(32768 / canvas_w_, 1, canvas_h_);
  faded_rows_.resize(static_cast<std::size_t>(band) * static_cast<std::size_t>(canvas_w_));
  for (int top = 0; top < canvas_h_; top += band) {
    const int rows = std::min(band, canvas_h_ - top);
    for (int k = 0; k < rows; ++k)
      blend_solid_row(faded_rows_.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(canvas_w_),
                      faded_under_.data() + static_cast<std::size_t>(top + k) * static_cast<std::size_t>(canvas_w_), pixel,
                      canvas_w_);
    if (over) {
      // Where copy_whole would draw: its pieces (the clear ones left out), or all of it.
      const PixelRect band_rect{0, top, canvas_w_, rows};
      each_piece(*over, [&](const SDL_Rect& part, const std::uint32_t* from, int pitch) {
        const PixelRect at = intersect(band_rect, PixelRect{over_x + part.x, over_y + part.y, part.w, part.h});
        for (int y = at.y; y < at.y + at.h; ++y)
          blend_row(faded_rows_.data() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(canvas_w_) + at.x,
                    from + static_cast<std::size_t>(y - over_y - part.y) * static_cast<std::size_t>(pitch) +
                        (at.x - over_x - part.x),
                    at.w);
      });
    }
    SDL_Rect at{0, top, canvas_w_, rows};
    SDL_UpdateTexture(canvas_, &at, faded_rows_.data(), canvas_w_ * 4);
  }
  if (!over && box + 1 < n) draw_area(list, box + 1, n, canvas);
  SDL_SetRenderTarget(renderer_, nullptr);
  std::swap(faded_list_, faded_scene_);
  faded_bounds_ = std::move(scene_bounds);
  faded_valid_ = true;
  ++faded_frames;
  damage_ = {canvas};
  unpresented_.push_back(sdl_rect(canvas));
  return true;
}

const SdlBackend::Cached* SdlBackend::blendable_last(const DrawList& list, int& x, int& y) {
  if (list.empty() || list.back().kind != DrawKind::sprite || bounds_.path.back() == 0) return nullptr;
  const DrawCmd& c = list.back();
  SpritePlace p = place_sprite(c);
  if (!p.t || !p.variant || c.angle != 0) return nullptr;
  // As draw_sprite places it.
  const int w = static_cast<int>(std::lround(p.dst.w)), h = static_cast<int>(std::lround(p.dst.h));
  const Cached* v = sprite_variant(c, w, h, false);
  if (!v) return nullptr;
  const bool readable = v->parts.empty()
                            ? v->texture && v->pixels
                            : v->part_pixels.size() == v->parts.size() &&
                                  std::all_of(v->part_pixels.begin(), v->part_pixels.end(), [](const auto& p) { return p.first; });
  if (!readable) return nullptr;
  x = static_cast<int>(std::lround(p.dst.x)), y = static_cast<int>(std::lround(p.dst.y));
  return v;
}

void SdlBackend::drop_faded() {
  if (!faded_valid_ && faded_under_.empty()) return;
  faded_valid_ = false;
  faded_under_.clear();
  faded_under_.shrink_to_fit();
  faded_rows_.clear();
  faded_rows_.shrink_to_fit();
  faded_list_.clear();
  faded_scene_.clear();
}

}  // namespace engine
