// The SDL backend's backdrop layer: a screen's still backdrop drawn once into a picture
// of the canvas's size and copied, opaque, wherever a frame draws again. A backdrop of
// boxes and pictures drawn as they are is composed by the backend itself, so one that
// moves (the tournament's water) costs its own blending only.
#include <algorithm>
#include <cmath>

#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/soft_blend.h"

namespace engine {

std::size_t SdlBackend::prepare_backdrop(const DrawList& list) {
  // A GPU draws the backdrop's parts as fast as it copies a layer of them.
  if (!software_) return 0;
  auto mark = std::find_if(list.begin(), list.end(), [](const DrawCmd& c) { return c.kind == DrawKind::backdrop; });
  if (mark == list.end() || mark == list.begin()) return 0;
  const auto count = static_cast<std::size_t>(mark - list.begin());
  // A clip left open below the mark would cut what comes after it.
  for (std::size_t k = 0; k < count; ++k)
    if (list[k].kind == DrawKind::clip_begin || list[k].kind == DrawKind::clip_end) return 0;
  const auto paths = bounds_.path.begin();
  const auto paths_end = paths + static_cast<long>(count);
  bool same = backdrop_.texture && backdrop_.list.size() == count && std::equal(list.begin(), mark, backdrop_.list.begin()) &&
              std::equal(paths, paths_end, backdrop_.paths.begin());
  if (!same) {
    // Only where this frame differs from the last is the layer out of date, when the last
    // frame drew it; otherwise it is drawn whole.
    const bool kept = backdrop_.texture && backdrop_.used == frame_ - 1 && canvas_valid_ && damage_tracking_;
    const std::vector<PixelRect> whole{PixelRect{0, 0, canvas_w_, canvas_h_}};
    const std::vector<PixelRect>& areas = damage_;
    const bool composed = composed_pieces(list, count);
    if (backdrop_.texture && backdrop_.composed != composed) drop_backdrop();
    bool fresh = false;
    if (!backdrop_.texture) {
      backdrop_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            composed ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, canvas_w_, canvas_h_);
      if (!backdrop_.texture) return 0;
      backdrop_.composed = composed;
      fresh = true;
    }
    const std::vector<PixelRect>& todo = kept && !fresh ? areas : whole;
    if (composed) {
      compose_backdrop(todo);
    } else {
      // Drawn as a whole frame would draw these commands: over black, each as the
      // frame's measure chose (a settled variant or the scaled picture).
      SDL_SetRenderTarget(renderer_, backdrop_.texture);
      for (const PixelRect& a : todo) {
        SDL_Rect area{a.x, a.y, a.w, a.h};
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (std::size_t k = 0; k < count; ++k) {
          variant_ok_ = bounds_.path[k] != 0;
          draw(list[k]);
        }
      }
      variant_ok_ = true;
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
    }
    ++backdrops_drawn;
    backdrop_.list.assign(list.begin(), mark);
    backdrop_.paths.assign(paths, paths_end);
  }
  SDL_SetTextureBlendMode(backdrop_.texture, SDL_BLENDMODE_NONE);
  backdrop_.used = frame_;
  return count + 1;
}

// Each command as draw() would put it on the canvas: boxes filled opaque (fill_rect),
// variants and pictures copied one to one at the place the renderer would round them to.
bool SdlBackend::composed_pieces(const DrawList& list, std::size_t count) {
  composed_.clear();
  for (std::size_t k = 0; k < count; ++k) {
    const DrawCmd& c = list[k];
    if (c.kind == DrawKind::rect) {
      if (c.outline || c.alpha < 1) return false;
      int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
      int w = static_cast<int>(std::lround(c.x + c.w)) - x, h = static_cast<int>(std::lround(c.y + c.h)) - y;
      if (w > 0 && h > 0)
        composed_.push_back({nullptr, 0, 0xFF000000u | (Uint32(c.colour.r) << 16) | (Uint32(c.colour.g) << 8) | c.colour.b,
                             PixelRect{x, y, w, h}});
      continue;
    }
    if (c.kind != DrawKind::sprite) return false;
    SpritePlace p = place_sprite(c);
    if (!p.t) continue;  // nothing drawn
    if (p.variant && bounds_.path[k] != 0) {
      int w = static_cast<int>(std::lround(p.dst.w)), h = static_cast<int>(std::lround(p.dst.h));
      if (Cached* v = sprite_variant(c, w, h, true)) {
        if (!v->pixels) return false;
        composed_.push_back({v->pixels, v->pitch, 0,
                             PixelRect{static_cast<int>(std::lround(p.dst.x)), static_cast<int>(std::lround(p.dst.y)), w, h}});
        continue;
      }
    }
    Cached* t = sprite_texture(c.sprite, true);
    if (!t) continue;
    if (!t->pixels) return false;
    // The renderer cuts a picture's place to whole units towards zero.
    const int x = static_cast<int>(p.dst.x), y = static_cast<int>(p.dst.y);
    if (plain_whole(c, p)) {
      composed_.push_back({t->pixels, t->pitch, 0, PixelRect{x, y, t->w, t->h}});
      continue;
    }
    if (c.colour != c_white || c.alpha < 1 || c.angle != 0 || p.flip != 0 || !p.unscaled ||
        static_cast<int>(p.dst.w) != p.src.w || static_cast<int>(p.dst.h) != p.src.h)
      return false;
    composed_.push_back({t->pixels, t->pitch, 0, PixelRect{x, y, p.src.w, p.src.h}, p.src.x, p.src.y});
  }
  return true;
}

void SdlBackend::compose_backdrop(const std::vector<PixelRect>& areas) {
  SDL_RenderFlush(renderer_);  // a copy of the layer still queued reads what it was
  void* pixels = nullptr;
  int pitch_bytes = 0;
  if (SDL_LockTexture(backdrop_.texture, nullptr, &pixels, &pitch_bytes) != 0) return;
  auto* layer = static_cast<std::uint32_t*>(pixels);
  const long pitch = pitch_bytes / 4;
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  for (const PixelRect& wanted : areas) {
    const PixelRect area = intersect(wanted, canvas);
    if (area.empty()) continue;
    // Row by row, every piece of a row while it is in the cache: the layer is written
    // once, however many pieces lie on it.
    for (int y = area.y; y < area.y + area.h; ++y) {
      std::fill_n(layer + y * pitch + area.x, area.w, 0xFF000000u);
      for (const ComposedPiece& piece : composed_) {
        const PixelRect r = intersect(piece.at, PixelRect{area.x, y, area.w, 1});
        if (r.empty()) continue;
        std::uint32_t* row = layer + y * pitch + r.x;
        if (!piece.pixels) {
          std::fill_n(row, r.w, piece.colour);
          continue;
        }
        const std::uint32_t* from =
            piece.pixels + static_cast<long>(piece.src_y + y - piece.at.y) * piece.pitch + piece.src_x + (r.x - piece.at.x);
        blend_row(row, from, r.w);
      }
    }
  }
  SDL_UnlockTexture(backdrop_.texture);
}

void SdlBackend::drop_backdrop() {
  if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
  backdrop_ = Backdrop{};
}

}  // namespace engine
