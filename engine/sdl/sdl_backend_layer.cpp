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
      // In the canvas's format, so taking it into the canvas is a plain copy (a window's
      // canvas has no alpha; the colours are the same).
      Uint32 format = SDL_PIXELFORMAT_ARGB8888;
      SDL_QueryTexture(canvas_, &format, nullptr, nullptr, nullptr);
      backdrop_.texture = SDL_CreateTexture(renderer_, format,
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
    ComposedPiece piece;
    switch (copied_piece(c, bounds_.path[k] != 0, true, piece)) {
      case Copied::nothing: continue;
      case Copied::copied: composed_.push_back(piece); continue;
      case Copied::otherwise: return false;
    }
  }
  return true;
}

const FlatRows* SdlBackend::flat_rows_of(Cached& c) {
  if (!c.pixels) return nullptr;
  if (!c.flat) c.flat = std::make_shared<const FlatRows>(c.pixels, c.pitch, c.w, c.h);
  return c.flat.get();
}

SdlBackend::Copied SdlBackend::copied_piece(const DrawCmd& c, bool variant_path, bool make, ComposedPiece& out) {
  if (c.kind != DrawKind::sprite) return Copied::otherwise;
  SpritePlace p = place_sprite(c);
  if (!p.t) return Copied::nothing;
  if (p.variant && variant_path) {
    int w = static_cast<int>(std::lround(p.dst.w)), h = static_cast<int>(std::lround(p.dst.h));
    if (Cached* v = sprite_variant(c, w, h, make)) {
      if (!v->pixels) return Copied::otherwise;
      out = {v->pixels, v->pitch, 0,
             PixelRect{static_cast<int>(std::lround(p.dst.x)), static_cast<int>(std::lround(p.dst.y)), w, h}, 0, 0,
             flat_rows_of(*v)};
      return Copied::copied;
    }
    if (!make) return Copied::otherwise;  // not made yet: how it will be drawn is not known
  }
  Cached* t = sprite_texture(c.sprite, make);
  if (!t) return Copied::nothing;
  if (!t->pixels) return Copied::otherwise;
  // The renderer cuts a picture's place to whole units towards zero.
  const int x = static_cast<int>(p.dst.x), y = static_cast<int>(p.dst.y);
  if (plain_whole(c, p)) {
    out = {t->pixels, t->pitch, 0, PixelRect{x, y, t->w, t->h}, 0, 0, flat_rows_of(*t)};
    return Copied::copied;
  }
  if (c.colour != c_white || c.alpha < 1 || c.angle != 0 || p.flip != 0 || !p.unscaled ||
      static_cast<int>(p.dst.w) != p.src.w || static_cast<int>(p.dst.h) != p.src.h)
    return Copied::otherwise;
  out = {t->pixels, t->pitch, 0, PixelRect{x, y, p.src.w, p.src.h}, p.src.x, p.src.y, flat_rows_of(*t)};
  return Copied::copied;
}

bool SdlBackend::slid_part(const DrawCmd& before, bool before_variant, const DrawCmd& after, bool after_variant,
                           PixelRect& part) {
  if (before.kind != DrawKind::sprite || after.kind != DrawKind::sprite || before_variant != after_variant) return false;
  DrawCmd slid = before;
  slid.x = after.x;
  if (!(slid == after)) return false;
  ComposedPiece a, b;
  if (copied_piece(before, before_variant, false, a) != Copied::copied ||
      copied_piece(after, after_variant, false, b) != Copied::copied)
    return false;
  if (a.pixels != b.pixels || !a.flat || a.at.y != b.at.y || a.at.w != b.at.w || a.at.h != b.at.h || a.src_x != b.src_x ||
      a.src_y != b.src_y)
    return false;
  const PixelRect canvas{0, 0, canvas_w_, canvas_h_};
  const PixelRect shown = intersect(a.at, canvas);
  if (shown.empty() || !(intersect(b.at, canvas) == shown)) return false;
  // The picture's columns either place shows: where a row is one pixel across them
  // all, each canvas pixel of it gets the same pixel both times.
  const int from_a = shown.x - a.at.x + a.src_x, from_b = shown.x - b.at.x + b.src_x;
  const int lo = std::min(from_a, from_b), hi = std::max(from_a, from_b) + shown.w;
  int top = -1, bottom = -1;
  for (int y = shown.y; y < shown.y + shown.h; ++y)
    if (!a.flat->flat_over(a.src_y + y - a.at.y, lo, hi)) {
      if (top < 0) top = y;
      bottom = y + 1;
    }
  part = top < 0 ? PixelRect{} : PixelRect{shown.x, top, shown.w, bottom - top};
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
  // A piece on the row being composed: its columns on the canvas, and its row's flat runs.
  struct OnRow {
    const ComposedPiece* piece;
    int x0, x1;
    int offset;  // canvas column less picture column
    const std::uint32_t* pixels;  // the picture's row
    std::span<const FlatRun> runs;
    std::size_t next = 0;  // the first run not left of the stretch being composed
  };
  std::vector<OnRow> on_row;
  std::vector<int> cuts;
  for (const PixelRect& wanted : areas) {
    const PixelRect area = intersect(wanted, canvas);
    if (area.empty()) continue;
    const int right = area.x + area.w;
    // Row by row, in stretches between the pieces' edges and their runs' edges: a stretch
    // where each piece is flat is one colour, blended once; elsewhere every piece is
    // blended pixel by pixel. The layer is written once, however many pieces lie on it.
    for (int y = area.y; y < area.y + area.h; ++y) {
      std::uint32_t* row = layer + y * pitch;
      on_row.clear();
      cuts.assign({area.x, right});
      for (const ComposedPiece& piece : composed_) {
        const PixelRect r = intersect(piece.at, PixelRect{area.x, y, area.w, 1});
        if (r.empty()) continue;
        OnRow on{&piece, r.x, r.x + r.w, piece.at.x - piece.src_x, nullptr, {}};
        cuts.push_back(on.x0), cuts.push_back(on.x1);
        if (piece.pixels) {
          const int picture_row = piece.src_y + y - piece.at.y;
          on.pixels = piece.pixels + static_cast<long>(picture_row) * piece.pitch;
          if (piece.flat) on.runs = piece.flat->row(picture_row);
          for (const FlatRun& run : on.runs) {
            const int x0 = std::max(run.x0 + on.offset, on.x0), x1 = std::min(run.x1 + on.offset, on.x1);
            if (x0 < x1) cuts.push_back(x0), cuts.push_back(x1);
          }
        }
        on_row.push_back(on);
      }
      std::sort(cuts.begin(), cuts.end());
      cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
      auto blend_stretch = [&](int x0, int x1) {
        std::fill(row + x0, row + x1, 0xFF000000u);
        for (const OnRow& on : on_row) {
          const int from = std::max(x0, on.x0), to = std::min(x1, on.x1);
          if (from >= to) continue;
          if (!on.pixels) std::fill(row + from, row + to, on.piece->colour);
          else blend_row(row + from, on.pixels + (from - on.offset), to - from);
        }
      };
      int varied_from = -1;
      for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
        const int x0 = cuts[j], x1 = cuts[j + 1];
        bool flat = true;
        std::uint32_t colour = 0xFF000000u;
        for (OnRow& on : on_row) {
          if (x0 < on.x0 || x0 >= on.x1) continue;
          if (!on.pixels) {
            colour = on.piece->colour;
            continue;
          }
          while (on.next < on.runs.size() && on.runs[on.next].x1 + on.offset <= x0) ++on.next;
          if (on.next == on.runs.size() || on.runs[on.next].x0 + on.offset > x0) {
            flat = false;
            break;
          }
          colour = blend_pixel(colour, on.runs[on.next].pixel);
        }
        if (!flat) {
          if (varied_from < 0) varied_from = x0;
          continue;
        }
        if (varied_from >= 0) blend_stretch(varied_from, x0), varied_from = -1;
        std::fill(row + x0, row + x1, colour);
      }
      if (varied_from >= 0) blend_stretch(varied_from, right);
    }
  }
  SDL_UnlockTexture(backdrop_.texture);
}

void SdlBackend::drop_backdrop() {
  if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
  backdrop_ = Backdrop{};
}

}  // namespace engine
