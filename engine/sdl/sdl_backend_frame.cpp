// The SDL backend's frame: what changed since the kept canvas was drawn, drawing only
// that, and showing it on the output.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "engine/sdl/sdl_backend.h"

namespace engine {
namespace {

// Past this share of the canvas, one whole redraw is cheaper than the pieces.
constexpr long whole_redraw_percent = 70;

PixelRect outer(float x0, float y0, float x1, float y1, float pad) {
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  int ix0 = static_cast<int>(std::floor(x0 - pad)), iy0 = static_cast<int>(std::floor(y0 - pad));
  int ix1 = static_cast<int>(std::ceil(x1 + pad)), iy1 = static_cast<int>(std::ceil(y1 + pad));
  return PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// The box a rectangle turned by `degrees` about (px, py) sweeps.
PixelRect turned(const SDL_FRect& r, float px, float py, float degrees) {
  if (degrees == 0) return outer(r.x, r.y, r.x + r.w, r.y + r.h, 2);
  float radius = 0;
  for (float cx : {r.x, r.x + r.w})
    for (float cy : {r.y, r.y + r.h}) radius = std::max(radius, std::hypot(cx - px, cy - py));
  return outer(px - radius, py - radius, px + radius, py + radius, 2);
}

}  // namespace

PixelRect SdlBackend::bounds_of(const DrawCmd& c, bool& whole) {
  whole = false;
  switch (c.kind) {
    case DrawKind::sprite: {
      SpritePlace p = place_sprite(c);
      if (!p.t) return {};
      int w = static_cast<int>(std::lround(p.dst.w)), h = static_cast<int>(std::lround(p.dst.h));
      bool variant = p.variant && w > 0 && h > 0 && w <= 4096 && h <= 4096 && variant_settled(c, w, h);
      whole = !variant && !p.unscaled;
      // Still on the screen, drawn or not: its variant stays. Off the canvas (a list's
      // tiles scrolled away) it stays too, but goes first when the copies need the room.
      const bool on_canvas = p.dst.x < static_cast<float>(canvas_w_) && p.dst.x + p.dst.w > 0 &&
                             p.dst.y < static_cast<float>(canvas_h_) && p.dst.y + p.dst.h > 0;
      Cached* ready = variant ? sprite_variant(c, w, h, false) : nullptr;
      if (ready && on_canvas) ready->shown = frame_;
      measured_variant_ = variant;
      if (ready) {
        measured_core_ = largest_opaque(*ready, static_cast<int>(std::lround(p.dst.x)), static_cast<int>(std::lround(p.dst.y)));
      } else if (plain_whole(c, p)) {
        note_plain(c, w, h);
        if (Cached* t = sprite_texture(c.sprite, false); t && t->texture)
          measured_core_ = largest_opaque(*t, static_cast<int>(p.dst.x), static_cast<int>(p.dst.y));
      }
      // Listed but hidden (under a fade's opaque middle while the next task comes in), a
      // picture keeps its texture as a variant keeps its copy: the letter strip decoded
      // again as the fade clears took 50-90 ms.
      if (!variant && p.t->texture) p.t->used = frame_;
      if (c.sprite < 0) return turned(p.dst, c.x, c.y, c.angle);
      return turned(p.dst, p.dst.x + p.ox, p.dst.y + p.oy, c.angle);
    }
    case DrawKind::rect:
      if (!c.outline && c.alpha >= 1) {
        // As fill_rect draws it: opaque through and through.
        int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
        measured_core_ = PixelRect{x, y, static_cast<int>(std::lround(c.x + c.w)) - x, static_cast<int>(std::lround(c.y + c.h)) - y};
      }
      return outer(c.x, c.y, c.x + c.w, c.y + c.h, 2);
    case DrawKind::round_rect:
    case DrawKind::gradient_h:
      return outer(c.x, c.y, c.x + c.w, c.y + c.h, 2);
    case DrawKind::circle:
      return outer(c.x - c.radius, c.y - c.radius, c.x + c.radius, c.y + c.radius, 2);
    case DrawKind::line: {
      float half = std::max(0.5f, c.width / 2);
      return outer(std::min(c.x, c.w), std::min(c.y, c.h), std::max(c.x, c.w), std::max(c.y, c.h), half + 2);
    }
    case DrawKind::text: {
      PixelRect r;
      for (const TextLine& line : text_lines(c)) {
        r = unite(r, outer(line.at.x, line.at.y, line.at.x + line.at.w, line.at.y + line.at.h, 2));
        whole = whole || line.scaled;
      }
      return r;
    }
    case DrawKind::clip_begin:
      return PixelRect{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
    case DrawKind::clip_end:
    case DrawKind::backdrop:
      return {};
    case DrawKind::dots: {
      PixelRect r = dots_bounds(c.sprite, 0, static_cast<std::size_t>(std::max(0, c.frame)));
      r.x += static_cast<int>(std::lround(c.x)), r.y += static_cast<int>(std::lround(c.y));
      return r;
    }
  }
  return {};
}

void SdlBackend::measure(const DrawList& list, FrameBounds& out) {
  out.rects.resize(list.size());
  out.whole.resize(list.size());
  out.path.resize(list.size());
  cores_.clear();
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  PixelRect clip = canvas;
  for (std::size_t k = 0; k < list.size(); ++k) {
    bool whole = false;
    measured_variant_ = false;
    measured_core_ = {};
    PixelRect r = bounds_of(list[k], whole);
    out.path[k] = measured_variant_ ? 1 : 0;
    if (list[k].kind == DrawKind::clip_begin) {
      clip = intersect(r, canvas);
      r = clip;
    } else if (list[k].kind == DrawKind::clip_end) {
      clip = canvas;
    } else {
      r = intersect(r, clip);
    }
    out.rects[k] = r;
    out.whole[k] = whole;
    if (software_ && !measured_core_.empty()) {
      PixelRect core = intersect(measured_core_, r);
      if (core.area() >= min_cover_area) cores_.push_back({k, core});
    }
  }
}

// Where the command is drawn in `area`, less what later opaque commands cover: those
// pixels would be overwritten whatever was under them, so they need no drawing (a
// tile's shadow under the tile, the reader's shadow layers under the page). Commands
// whose pixels change when cut (scaled copies) are drawn whole.
void SdlBackend::draw_uncovered(const DrawCmd& c, std::size_t k, const PixelRect& area) {
  PixelRect base = intersect(area, bounds_.rects[k]);
  if (bounds_.whole[k] || base.empty()) {
    draw(c);
    return;
  }
  constexpr std::size_t most_parts = 16;
  uncovered_.assign(1, base);
  for (const auto& [j, core] : cores_) {
    if (j >= cover_limit_) break;  // drawn apart, on top (see render_layered)
    if (j <= k || !overlap(core, base)) continue;
    next_parts_.clear();
    for (const PixelRect& part : uncovered_) {
      if (!overlap(part, core)) {
        next_parts_.push_back(part);
        continue;
      }
      // The part less the core: up to four bands around it.
      PixelRect cut = intersect(part, core);
      if (cut.y > part.y) next_parts_.push_back({part.x, part.y, part.w, cut.y - part.y});
      if (cut.y + cut.h < part.y + part.h) next_parts_.push_back({part.x, cut.y + cut.h, part.w, part.y + part.h - cut.y - cut.h});
      if (cut.x > part.x) next_parts_.push_back({part.x, cut.y, cut.x - part.x, cut.h});
      if (cut.x + cut.w < part.x + part.w) next_parts_.push_back({cut.x + cut.w, cut.y, part.x + part.w - cut.x - cut.w, cut.h});
    }
    if (next_parts_.size() > most_parts) break;  // drawing a covered pixel is harmless, only slower
    std::swap(uncovered_, next_parts_);
    if (uncovered_.empty()) return;  // wholly covered
  }
  if (uncovered_.size() == 1 && uncovered_[0] == base) {
    draw(c);
    return;
  }
  for (const PixelRect& part : uncovered_) {
    SDL_Rect clip = sdl_rect(part);
    SDL_RenderSetClipRect(renderer_, &clip);
    draw(c);
  }
  SDL_Rect back = sdl_rect(area);
  SDL_RenderSetClipRect(renderer_, &back);
}

void SdlBackend::render(const DrawList& given) {
  if (!renderer_ || !canvas_) return;
  const DrawList& list = frames_apart(given);
  ++frame_;
  ++rendered;
  for (const DrawCmd& c : list)
    if (c.kind == DrawKind::dots) update_layer(c);
  measure(list, bounds_);
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  if (!canvas_valid_) under_valid_ = false;
  if (damage_tracking_ && canvas_valid_ && software_ && render_layered(list)) {
    finish_render(list);
    return;
  }
  under_valid_ = false;
  if (damage_tracking_ && canvas_valid_ && software_ && render_faded(list)) {
    finish_render(list);
    return;
  }
  drop_faded();
  if (damage_tracking_ && canvas_valid_) {
    damage_ = frame_damage(drawn_, drawn_bounds_, list, bounds_, canvas, [this, &list](const DrawCmd& a, const DrawCmd& b, PixelRect& part) {
      return changed_part(drawn_, drawn_bounds_, list, bounds_, a, b, part);
    });
    long area = std::accumulate(damage_.begin(), damage_.end(), 0L, [](long a, const PixelRect& r) { return a + r.area(); });
    if (area * 100 > canvas.area() * whole_redraw_percent) damage_ = {canvas};
  } else {
    damage_ = {canvas};
  }
  const std::size_t first = prepare_backdrop(list);
  SDL_SetRenderTarget(renderer_, canvas_);
  for (const PixelRect& d : damage_) {
    if (first > 0) {
      SDL_Rect area = sdl_rect(d);
      SDL_RenderSetClipRect(renderer_, &area);
      SDL_RenderCopy(renderer_, backdrop_.texture, &area, &area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else if (!opaque_first(d)) {
      clear_area(d);
    }
    draw_area(list, first, list.size(), d);
    unpresented_.push_back(sdl_rect(d));
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  finish_render(list);
}

// The screen's first command paints every pixel of `d` opaque (a background filling the
// canvas): what was there before, black or not, is overwritten either way.
bool SdlBackend::opaque_first(const PixelRect& d) const {
  return !cores_.empty() && cores_.front().first == 0 && intersect(cores_.front().second, d) == d;
}

bool SdlBackend::changed_part(const DrawList& before, const FrameBounds& before_bounds, const DrawList& after,
                               const FrameBounds& after_bounds, const DrawCmd& b, const DrawCmd& a, PixelRect& part) {
  if (layer_growth(b, a, part)) return true;
  // The commands are the lists' own, at the same place in each.
  const std::less<const DrawCmd*> left_of;
  if (before.empty() || after.empty() || left_of(&b, before.data()) || left_of(&a, after.data())) return false;
  const auto kb = static_cast<std::size_t>(&b - before.data()), ka = static_cast<std::size_t>(&a - after.data());
  if (kb >= before.size() || ka >= after.size() || kb >= before_bounds.path.size() || ka >= after_bounds.path.size())
    return false;
  return slid_part(b, before_bounds.path[kb] != 0, a, after_bounds.path[ka] != 0, part);
}

void SdlBackend::clear_area(const PixelRect& d) {
  SDL_Rect area = sdl_rect(d);
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::draw_area(const DrawList& list, std::size_t from, std::size_t to, const PixelRect& d) {
  SDL_Rect area = sdl_rect(d);
  SDL_RenderSetClipRect(renderer_, &area);
  PixelRect clip = d;
  for (std::size_t k = from; k < to; ++k) {
    const DrawCmd& c = list[k];
    if (c.kind == DrawKind::clip_begin) {
      clip = intersect(d, bounds_.rects[k]);
      SDL_Rect cut = sdl_rect(clip);
      SDL_RenderSetClipRect(renderer_, &cut);
    } else if (c.kind == DrawKind::clip_end) {
      clip = d;
      SDL_RenderSetClipRect(renderer_, &area);
    } else if (overlap(bounds_.rects[k], d)) {
      variant_ok_ = bounds_.path[k] != 0;
      draw_uncovered(c, k, clip);
    }
  }
  variant_ok_ = true;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::finish_render(const DrawList& list) {
  drawn_ = list;
  std::swap(drawn_bounds_, bounds_);
  canvas_valid_ = true;
  show_canvas();
  if (screen_left_) {
    // The first frame of a new screen: what the last one drew and this one did not goes.
    screen_left_ = false;
    evict_unused(frame_);
    give_back_freed();
  } else if (frame_ % 60 == 0) {
    evict_unused();
    give_back_if_much_freed();
  }
}

void SdlBackend::show_canvas() {
  if (mode_ == Mode::offscreen) {
    unpresented_.clear();  // nobody sees the offscreen output: screenshots read the canvas
    return;
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  float scale = std::min(static_cast<float>(ow) / static_cast<float>(canvas_w_),
                         static_cast<float>(oh) / static_cast<float>(canvas_h_));
  int sw = static_cast<int>(std::lround(static_cast<float>(canvas_w_) * scale));
  int sh = static_cast<int>(std::lround(static_cast<float>(canvas_h_) * scale));
  SDL_Rect shown{(ow - sw) / 2, (oh - sh) / 2, sw, sh};
  if (shown.x != shown_at_.x || shown.y != shown_at_.y || shown.w != shown_at_.w || shown.h != shown_at_.h)
    present_whole_ = true;
  shown_at_ = shown;
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  if (!software_ || present_whole_) {
    if (sw != ow || sh != oh) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, canvas_, nullptr, &shown_at_);
    present_whole_ = true;
    unpresented_.clear();
    return;
  }
  // Pieces are copied on a grid whose steps land on whole output pixels, so a piece
  // scales exactly as the whole canvas would. Where the grid is too coarse (a window of
  // an odd size) a piece lands within a fraction of a pixel of it.
  int gx = canvas_w_ / std::gcd(canvas_w_, sw), gy = canvas_h_ / std::gcd(canvas_h_, sh);
  bool exact = gx <= 16 && gy <= 16;
  if (!exact) gx = gy = 4;
  for (const SDL_Rect& r : unpresented_) {
    // One step more each side: the linear filter reads a neighbour.
    int x0 = std::max(0, (r.x / gx - 1) * gx), y0 = std::max(0, (r.y / gy - 1) * gy);
    int x1 = std::min(canvas_w_, ((r.x + r.w + gx - 1) / gx + 1) * gx);
    int y1 = std::min(canvas_h_, ((r.y + r.h + gy - 1) / gy + 1) * gy);
    SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    float kx = static_cast<float>(sw) / static_cast<float>(canvas_w_), ky = static_cast<float>(sh) / static_cast<float>(canvas_h_);
    SDL_Rect dst{shown.x + static_cast<int>(std::lround(static_cast<float>(x0) * kx)),
                 shown.y + static_cast<int>(std::lround(static_cast<float>(y0) * ky)), 0, 0};
    dst.w = shown.x + static_cast<int>(std::lround(static_cast<float>(x1) * kx)) - dst.x;
    dst.h = shown.y + static_cast<int>(std::lround(static_cast<float>(y1) * ky)) - dst.y;
    SDL_RenderCopy(renderer_, canvas_, &src, &dst);
    shown_parts_.push_back(dst);
  }
  unpresented_.clear();
}

void SdlBackend::present() {
  if (!renderer_) return;
  if (!present_whole_ && window_ && software_) {
    // The software renderer draws into the window's surface: only the changed parts
    // are sent to the display.
    SDL_RenderFlush(renderer_);
    if (!shown_parts_.empty())
      SDL_UpdateWindowSurfaceRects(window_, shown_parts_.data(), static_cast<int>(shown_parts_.size()));
  } else {
    SDL_RenderPresent(renderer_);
  }
  shown_parts_.clear();
  present_whole_ = false;
  early_.reset();  // what the first frame did not take is of no more use
  if (icon_pending_) {
    icon_pending_ = false;
    set_window_icon();
  }
}

}  // namespace engine

namespace engine {

PixelRect SdlBackend::dots_bounds(int layer, std::size_t from, std::size_t to) const {
  const DotLayer* l = layers_ ? layers_->find(layer) : nullptr;
  if (!l || from >= to) return {};
  to = std::min(to, l->dots.size());
  if (from >= to) return {};
  float x0 = l->dots[from].x, y0 = l->dots[from].y, x1 = x0, y1 = y0;
  for (std::size_t k = from + 1; k < to; ++k) {
    x0 = std::min(x0, l->dots[k].x), x1 = std::max(x1, l->dots[k].x);
    y0 = std::min(y0, l->dots[k].y), y1 = std::max(y1, l->dots[k].y);
  }
  float r = static_cast<float>(std::lround(l->radius));
  return outer(x0 - r, y0 - r, x1 + r, y1 + r, 2);
}

bool SdlBackend::layer_growth(const DrawCmd& before, const DrawCmd& after, PixelRect& part) const {
  if (before.kind != DrawKind::dots || after.kind != DrawKind::dots || before.sprite != after.sprite ||
      before.segments != after.segments || before.frame > after.frame || before.x != after.x || before.y != after.y ||
      before.alpha != after.alpha || before.colour != after.colour || before.radius != after.radius)
    return false;
  part = dots_bounds(after.sprite, static_cast<std::size_t>(before.frame), static_cast<std::size_t>(after.frame));
  part.x += static_cast<int>(std::lround(after.x)), part.y += static_cast<int>(std::lround(after.y));
  return true;
}

void SdlBackend::update_layer(const DrawCmd& c) {
  const DotLayer* layer = layers_ ? layers_->find(c.sprite) : nullptr;
  if (!layer) return;
  LayerPicture& pic = layer_pictures_[c.sprite];
  pic.used = frame_;
  std::size_t count = std::min(layer->dots.size(), static_cast<std::size_t>(std::max(0, c.frame)));
  if (pic.generation != layer->generation || pic.drawn > count) {
    pic.drop_tiles();  // started anew
    pic.generation = layer->generation, pic.drawn = 0, pic.inked = {};
  }
  if (pic.drawn == count) return;
  int r = static_cast<int>(std::lround(layer->radius));
  Cached* disc = r > 0 ? shape_texture(r, 0, layer->colour) : nullptr;
  if (!disc || !disc->texture) return;
  modulate(disc->texture, layer->colour, 1);
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  auto place = [&](std::size_t k) {
    const Dot& d = layer->dots[k];
    return PixelRect{static_cast<int>(std::lround(d.x)) - r, static_cast<int>(std::lround(d.y)) - r, 2 * r, 2 * r};
  };
  // The tiles the new dots touch, each drawn once with every new dot on it, in order.
  PixelRect fresh = intersect(dots_bounds(c.sprite, pic.drawn, count), canvas);
  for (int row = fresh.y / ink_tile; !fresh.empty() && row * ink_tile < fresh.y + fresh.h; ++row)
    for (int col = fresh.x / ink_tile; col * ink_tile < fresh.x + fresh.w; ++col) {
      const PixelRect tile{col * ink_tile, row * ink_tile, ink_tile, ink_tile};
      std::size_t first = pic.drawn;
      while (first < count && !overlap(place(first), tile)) ++first;
      if (first == count) continue;
      SDL_Texture*& t = pic.tiles[{col, row}];
      if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ink_tile, ink_tile);
        if (!t) {
          pic.tiles.erase({col, row});
          continue;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Cleared in the ink's own colour, so a dot's edge blends to that colour and not towards black.
        SDL_SetRenderTarget(renderer_, t);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, layer->colour.r, layer->colour.g, layer->colour.b, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      }
      SDL_SetRenderTarget(renderer_, t);
      SDL_RenderSetClipRect(renderer_, nullptr);
      for (std::size_t k = first; k < count; ++k) {
        PixelRect at = place(k);
        if (!overlap(at, tile)) continue;
        SDL_Rect to{at.x - tile.x, at.y - tile.y, at.w, at.h};
        SDL_RenderCopy(renderer_, disc->texture, nullptr, &to);
      }
    }
  pic.inked = unite(pic.inked, dots_bounds(c.sprite, pic.drawn, count));
  pic.drawn = count;
}

void SdlBackend::draw_dots(const DrawCmd& c) {
  auto found = layer_pictures_.find(c.sprite);
  if (found == layer_pictures_.end()) return;
  LayerPicture& pic = found->second;
  PixelRect src = intersect(pic.inked, PixelRect{0, 0, canvas_w_, canvas_h_});
  if (src.empty()) return;
  const int dx = static_cast<int>(std::lround(c.x)), dy = static_cast<int>(std::lround(c.y));
  for (auto& [at, t] : pic.tiles) {
    const PixelRect tile{at.first * ink_tile, at.second * ink_tile, ink_tile, ink_tile};
    const PixelRect part = intersect(src, tile);
    if (part.empty()) continue;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, alpha_byte(c.alpha));
    SDL_Rect from{part.x - tile.x, part.y - tile.y, part.w, part.h};
    SDL_Rect to{part.x + dx, part.y + dy, part.w, part.h};
    SDL_RenderCopy(renderer_, t, &from, &to);
  }
}

void SdlBackend::LayerPicture::drop_tiles() {
  for (auto& [at, t] : tiles) SDL_DestroyTexture(t);
  tiles.clear();
}

void SdlBackend::drop_layer_pictures() {
  for (auto& [id, pic] : layer_pictures_) pic.drop_tiles();
  layer_pictures_.clear();
}

}  // namespace engine
