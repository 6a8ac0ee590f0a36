#include "engine/sdl/sdl_backend.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/sdl/image_file.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/soft_blend.h"
#include "engine/sdl/window_state.h"
#include "engine/text_layout.h"

namespace engine {
namespace {

constexpr float builtin_units = 32;  // a builtin picture of size 1 spans 32 canvas units
constexpr int builtin_pixels = 64;
constexpr long evict_after_frames = 300;
constexpr long evict_pixels_after_frames = 120;
// Bytes of the software renderer's ready-made variants. Every picture of the heaviest
// screen fits, with the copies a pressed picture adds (the exercise list: eleven tiles,
// each in its own colour, the pressed one faded, and the overlay's pieces), so scrolling
// a list back never makes a copy again; a scaling animation's sizes do not pile up.
constexpr long variant_byte_budget = 18L * 1024 * 1024;
// Translucent solid tiles kept (64 KiB each; see fill_rect).
constexpr long max_faded_solids = 16;
// Pictures from this size on are drawn in pieces (cut_in_pieces).
constexpr int min_pieces_area = 96 * 96;
// A variant of this many bytes or more whose pieces cover at most this share of it keeps
// only its pieces: the overlay laid over every screen is half clear, and the size of
// the canvas.
constexpr long sparse_from_bytes = 1L << 20;
constexpr long sparse_most_percent = 75;
#if defined(__GLIBC__)
// Memory free inside the heap from which it is given back while a screen lasts.
constexpr std::size_t trim_from_free_bytes = 1u << 20;
#endif
// A strip of frames of this many bytes or more is held a frame at a time (frame_apart).
constexpr long strip_apart_bytes = 4L << 20;

// A PNG's width and height from its header, without decoding it (0x0: not a PNG).
Size png_size(const std::string& path) {
  unsigned char head[24] = {};
  SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
  if (!f) return {};
  std::size_t got = SDL_RWread(f, head, 1, sizeof head);
  SDL_RWclose(f);
  static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got < sizeof head || std::memcmp(head, signature, sizeof signature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return {};
  auto number = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  int w = number(16), h = number(20);
  return w > 0 && h > 0 ? Size{w, h} : Size{};
}

// The smallest box holding every pixel of the surface that is not wholly clear.
SDL_Rect inked_part(SDL_Surface* s) {
  if (s->format->BytesPerPixel != 4 || !s->format->Amask) return SDL_Rect{0, 0, s->w, s->h};
  const auto* px = static_cast<const Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  const Uint32 amask = s->format->Amask;
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = px + static_cast<long>(y) * pitch;
    int first = 0;
    while (first < s->w && !(row[first] & amask)) ++first;
    if (first == s->w) continue;
    int last = s->w - 1;
    while (!(row[last] & amask)) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    y0 = std::min(y0, y), y1 = y;
  }
  if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A white picture whose alpha is the coverage function at each pixel centre.
template <class Coverage>
SDL_Texture* coverage_texture(SDL_Renderer* r, int w, int h, Coverage&& coverage, Colour colour = c_white) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float a = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      pixels[y * (s->pitch / 4) + x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) |
                                       (Uint32(colour.r) << 16) | (Uint32(colour.g) << 8) | colour.b;
    }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

float star_distance(float x, float y) {
  // Distance-like measure to a five-pointed star of outer radius 1: the edge comes in
  // from 1 at each point to about 0.42 between points.
  float angle = std::atan2(x, -y);
  float sector = std::numbers::pi_v<float> * 2 / 5;
  float a = std::fmod(angle + sector * 10 + sector / 2, sector) - sector / 2;
  float t = std::fabs(a) / (sector / 2);  // 0 at a point, 1 between points
  return std::hypot(x, y) - (1.0f - 0.58f * t);
}

// A picture cut in 32-pixel tiles, each clear, opaque or neither, joined into runs
// along each row of tiles and runs of the same extent joined down the rows: the
// opaque ones are copied, only the rest blended, the clear ones not drawn at all. Empty
// when every tile needs blending anyway.
SdlBackend::Pieces cut_in_pieces(SDL_Surface* s) {
  constexpr int tile = 32;
  enum : int { clear, opaque, mixed };
  SdlBackend::Pieces pieces;
  const auto* px = static_cast<const Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  int counts[3] = {0, 0, 0};
  auto add = [](std::vector<SDL_Rect>& list, SDL_Rect r) {
    for (SDL_Rect& above : list)
      if (above.x == r.x && above.w == r.w && above.y + above.h == r.y) {
        above.h += r.h;  // the same run in the row of tiles above grows down
        return;
      }
    list.push_back(r);
  };
  for (int ty = 0; ty < s->h; ty += tile) {
    const int th = std::min(tile, s->h - ty);
    int run_kind = clear, run_x = 0;
    auto close = [&](int x_end) {
      if (run_kind == clear || x_end <= run_x) return;
      add(run_kind == opaque ? pieces.opaque : pieces.blended, SDL_Rect{run_x, ty, x_end - run_x, th});
    };
    for (int tx = 0; tx < s->w; tx += tile) {
      const int tw = std::min(tile, s->w - tx);
      bool any = false, all = true;
      // Mixed as soon as a row has a pixel neither clear nor opaque, or unlike the rows
      // before it: a faded copy's tiles are, from their first row on.
      Uint32 ors = 0, ands = ~0u;
      for (int y = ty; y < ty + th && (!any || all); ++y) {
        fold_row(px + static_cast<long>(y) * pitch + tx, tw, ors, ands);
        any = (ors >> 24) != 0, all = (ands >> 24) == 0xFF;
      }
      int kind = !any ? clear : all ? opaque : mixed;
      ++counts[kind];
      if (kind != run_kind) {
        close(tx);
        run_kind = kind, run_x = tx;
      }
    }
    close(s->w);
  }
  if (counts[clear] + counts[opaque] == 0) pieces = {};  // all blended: one copy is cheaper
  return pieces;
}

// The OpenGL renderer string of the current context (the accelerated renderer's), or
// empty when the renderer is not OpenGL.
std::string gl_renderer_name() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int gl_renderer = 0x1F01;
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get || !SDL_GL_GetCurrentContext()) return "";
  const unsigned char* text = get(gl_renderer);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

SdlBackend::SdlBackend(const Assets& assets, Mode mode, Size display, bool fullscreen, Size window, RendererPick pick)
    : assets_(assets), mode_(mode), display_(display) {
#if defined(__GLIBC__)
  // Pictures, variants and clips are large blocks that come and go with the screens.
  // glibc raises its mapping threshold after the first such block is freed, and later
  // ones land in the heap, whose middle is never given back: a fixed threshold keeps
  // them mapped, so a screen's caches leave memory when they are dropped.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  if (mode == Mode::window) {
    if (display_.w <= 0 || display_.h <= 0) {
      SDL_DisplayMode dm;
      if (SDL_GetDesktopDisplayMode(0, &dm) == 0) display_ = Size{dm.w, dm.h};
      else display_ = Size{1920, 1080};
    }
    const char* env = std::getenv("VRINDLA_RENDERER");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::optional<RendererChoice> early = choose_before_probing(pick, env, gpu_device_present());
    if (!early && driver && std::string(driver) == "software") early = RendererChoice{true, "SDL_RENDER_DRIVER"};
    bool forced_software = early && early->software;
    // With the software renderer, the window's own surface is enough: without this SDL
    // would bring up a GL stack just to show the framebuffer.
    if (forced_software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Rect usable{0, 0, display_.w, display_.h};
    SDL_GetDisplayUsableBounds(0, &usable);
    Size room{usable.w, usable.h};
    if (window.w <= 0 || window.h <= 0) window = fit_window(room, display_);
    // A remembered size from a larger screen is shrunk to this one.
    window = Size{std::min(window.w, room.w), std::min(window.h, room.h)};
    windowed_size_ = window;
    int ww = window.w, wh = window.h;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto open_window = [&] {
      window_ = SDL_CreateWindow("Vrindla", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
      if (!window_) log_line(std::string("Window failed: ") + SDL_GetError());
      return window_ != nullptr;
    };
    if (!open_window()) return;
    SDL_SetWindowMinimumSize(window_, min_window_size.w, min_window_size.h);
    RendererChoice choice = early.value_or(RendererChoice{});
    if (!forced_software) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      SDL_RendererInfo info{};
      std::string name = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)
                             ? info.name : "";
      if (!early) choice = choose_renderer(pick, env, name, name.empty() ? "" : gl_renderer_name());
      if (choice.software && renderer_) {
        // A fresh window lets SDL unload the GL library the probe brought in.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!open_window()) return;
        SDL_SetWindowMinimumSize(window_, min_window_size.w, min_window_size.h);
      }
    }
    // On the window that stays, after any probe, and after the first frame is shown:
    // decoding and sending the icon costs the first frame about 3 ms.
    icon_pending_ = true;
    if (!renderer_) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    renderer_note_ = std::string(choice.software ? "software" : "accelerated") + " (" + choice.reason + ")";
  } else {
    if (display_.w <= 0 || display_.h <= 0) display_ = Size{1920, 1080};
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, display_.w, display_.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) {
    log_line(std::string("Renderer failed: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (const char* damage = std::getenv("VRINDLA_DAMAGE"); damage && std::string(damage) == "0") damage_tracking_ = false;
  int w = canvas_w_, h = canvas_h_;
  canvas_w_ = 0;
  set_canvas_size(w, h);
}

SdlBackend::~SdlBackend() {
  for (auto& [k, c] : sprites_) drop_picture_texture(k, c);
  for (auto& [k, c] : texts_) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : shapes_) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : variants_) c.release();
  for (auto& [k, c] : solids_) SDL_DestroyTexture(c.texture);
  for (auto& [k, p] : sprite_pixels_) SDL_FreeSurface(p.pixels);
  drop_layer_pictures();
  drop_backdrop();
  drop_under();
  close_fonts(frame_ + 1);
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlBackend::message_box(const std::string& title, const std::string& text) {
  log_line("Message box: " + title + ": " + text);
  if (mode_ == Mode::window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
}

void SdlBackend::come_forward() {
  if (!window_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlBackend::review_prompt() { log_line("Review prompt requested (no store on this platform)"); }

void SdlBackend::open_url(const std::string& url) {
  log_line("Open URL: " + url);
  if (mode_ == Mode::window && SDL_OpenURL(url.c_str()) != 0) log_line(std::string("Open URL failed: ") + SDL_GetError());
}

void SdlBackend::open_folder(const std::string& path) {
  log_line("Open folder: " + path);
  if (mode_ == Mode::window && SDL_OpenURL(("file://" + path).c_str()) != 0)
    log_line(std::string("Open folder failed: ") + SDL_GetError());
}

Size SdlBackend::window_size() const {
  if (!window_) return display_;
  Size s;
  SDL_GetWindowSize(window_, &s.w, &s.h);
  return s;
}

void SdlBackend::set_canvas_size(int w, int h) {
  w = std::clamp(w, 1, 8192), h = std::clamp(h, 1, 8192);
  if (canvas_ && w == canvas_w_ && h == canvas_h_) return;
  canvas_w_ = w, canvas_h_ = h;
  if (!renderer_) return;
  if (canvas_) SDL_DestroyTexture(canvas_);
  drop_layer_pictures();
  drop_backdrop();
  drop_under();
  canvas_valid_ = false;
  // A software window shows the canvas scaled into its own pixels. In their format the
  // renderer scales straight into them; in another it makes, fills and frees a picture
  // of the output's size for every piece shown. The colours are the same in both (the
  // canvas's alpha is never shown); a headless canvas keeps it, for its screenshots.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (window_ && software_ && SDL_GetWindowPixelFormat(window_) == SDL_PIXELFORMAT_RGB888) format = SDL_PIXELFORMAT_RGB888;
  canvas_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  canvas_pixels_ = format;
  if (!canvas_) log_line(std::string("Canvas failed: ") + SDL_GetError());
}

void SdlBackend::set_window_icon() {
  const SpriteInfo* icon = assets_.sprite_info(assets_.sprite("spr_app_icon"));
  if (!icon) return;
  // Read as the pictures are, so SDL_image is not loaded for it.
  SDL_Surface* picture = nullptr;
  PngRead read = read_png_argb(assets_.path(icon->file), [&](int w, int h, int& pitch) -> std::uint8_t* {
    picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    pitch = picture->pitch;
    return static_cast<std::uint8_t*>(picture->pixels);
  });
  if (read != PngRead::done && picture) SDL_FreeSurface(picture), picture = nullptr;
  if (!picture) picture = load_image(assets_.path(icon->file));
  if (!picture) {
    log_line("Window icon failed: " + assets_.path(icon->file) + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, picture);
  SDL_FreeSurface(picture);
}

bool SdlBackend::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::leave_fullscreen() {
  if (fullscreen()) SDL_SetWindowFullscreen(window_, 0);
}

void SdlBackend::note_resized() {
  if (!window_ || fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
  SDL_GetWindowSize(window_, &windowed_size_.w, &windowed_size_.h);
}

void SdlBackend::toggle_fullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TTF_Font* SdlBackend::font_at(FontId font, int pixel_size) {
  const FontInfo* info = assets_.font_info(font);
  if (!info) return nullptr;
  auto key = std::make_pair(font, pixel_size);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) {
    found->second.used = frame_;
    return found->second.font;
  }
  TTF_Font* f = TTF_OpenFont(assets_.path(info->file).c_str(), pixel_size);
  if (!f) log_line("Font failed: " + info->name + ": " + TTF_GetError());
  fonts_[key] = OpenFont{f, frame_};
  return f;
}

void SdlBackend::close_fonts(long unused_since) {
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (it->second.used < unused_since) {
      if (it->second.font) TTF_CloseFont(it->second.font);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
}

SdlBackend::Cached* SdlBackend::sprite_texture(int sprite, bool need_texture) {
  auto found = sprites_.find(sprite);
  if (found == sprites_.end()) {
    Cached c;
    if (sprite < 0) {
      float half = builtin_pixels / 2.0f;
      auto shape = static_cast<BuiltinSprite>(sprite);
      c.texture = coverage_texture(renderer_, builtin_pixels, builtin_pixels, [&](float px, float py) {
        float x = (px - half) / half, y = (py - half) / half, r = std::hypot(x, y);
        switch (shape) {
          case BuiltinSprite::disk: return (1 - r) * half;
          case BuiltinSprite::ring: return std::min((1 - r) * half, (r - 0.7f) * half);
          case BuiltinSprite::square: return std::min((1 - std::fabs(x)) * half, (1 - std::fabs(y)) * half);
          case BuiltinSprite::cloud: return std::pow(std::max(0.0f, 1 - r), 1.5f);
          case BuiltinSprite::star: return -star_distance(x, y) * half;
        }
        return 0.0f;
      });
      c.w = c.h = builtin_pixels;
    } else if (software_) {
      // The software renderer makes variants from the pixels; the picture itself becomes
      // a texture only if it is ever drawn as it is. Its size is in the file's header.
      const SpriteInfo* info = sprite_info(sprite);
      Size size = sprite >= first_frame_picture && info ? Size{info->frame_w, info->frame_h}
                  : info                                 ? png_size(assets_.path(info->file))
                                                         : Size{};
      if (size.w > 0) c.w = size.w, c.h = size.h;
      else if (SDL_Surface* pixels = source_pixels(sprite)) c.w = pixels->w, c.h = pixels->h;
    } else if (const SpriteInfo* info = sprite_info(sprite)) {
      SDL_Surface* s = load_image(assets_.path(info->file));
      if (!s) {
        log_line("Picture failed: " + info->name + ": " + SDL_GetError());
      } else {
        c.w = s->w, c.h = s->h;
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
      }
    }
    found = sprites_.emplace(sprite, c).first;
  }
  Cached& slot = found->second;
  if (need_texture) slot.used = frame_;
  if (need_texture && !slot.texture && slot.w > 0) {
    // Made on first need, and again after it went unused (see evict_unused), from the
    // picture's file.
    if (software_ && sprite >= 0 && !sprite_pixels_.count(sprite)) slot.texture = decode_picture_texture(sprite, slot);
    if (!slot.texture) {
      SDL_Surface* pixels = source_pixels(sprite);
      if (!pixels) return nullptr;
      slot.texture = make_picture_texture(sprite, pixels, slot);
    }
  }
  if (slot.w <= 0 || (need_texture && !slot.texture)) return nullptr;
  return &slot;
}

SDL_Texture* SdlBackend::make_picture_texture(int sprite, SDL_Surface* pixels, Cached& slot) {
  if (!software_) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // No variants are made for a GPU: the decoded pixels are of no further use.
    SDL_FreeSurface(pixels);
    sprite_pixels_.erase(sprite);
    return t;
  }
  // A streaming texture of the software renderer is a surface whose pixels stay where
  // they are: once filled, they serve as the picture's source, and the decoded copy goes.
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch);
  if (pixels->w * pixels->h >= min_pieces_area) slot.pieces = cut_in_pieces(pixels);
  void* own = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &own, &pitch) != 0) return t;  // the decoded copy stays the source
  SDL_UnlockTexture(t);
  // Still in place after the unlock: a composed backdrop blends from them (compose_backdrop).
  slot.pixels = static_cast<const std::uint32_t*>(own), slot.pitch = pitch / 4, slot.flat.reset();
  SDL_Surface* lent = SDL_CreateRGBSurfaceWithFormatFrom(own, pixels->w, pixels->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!lent) return t;
  SDL_FreeSurface(pixels);
  sprite_pixels_[sprite] = Source{lent, frame_, true};
  return t;
}

SDL_Texture* SdlBackend::decode_picture_texture(int sprite, Cached& slot) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, slot.w, slot.h);
  if (!t) return nullptr;
  void* own = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &own, &pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  const std::string path = assets_.path(info->file);
  const PngColumns columns = frame_columns(sprite);
  PngRead read = PngRead::no;
  // A picture decoded ahead is whole: a frame of a strip is read from its own columns.
  if (std::optional<EarlyPictures::Picture> early = early_ && columns.w == 0 ? early_->take(path) : std::nullopt;
      early && early->w == slot.w && early->h == slot.h) {
    const std::size_t row_bytes = static_cast<std::size_t>(slot.w) * 4;
    for (int y = 0; y < slot.h; ++y)
      std::memcpy(static_cast<std::uint8_t*>(own) + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch),
                  early->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(slot.w), row_bytes);
    read = PngRead::done;
  } else {
    read = read_png_argb(path, [&](int w, int h, int& row_pitch) -> std::uint8_t* {
      if (w != slot.w || h != slot.h) return nullptr;
      row_pitch = pitch;
      return static_cast<std::uint8_t*>(own);
    }, columns);
  }
  SDL_UnlockTexture(t);
  SDL_Surface* lent = read == PngRead::done
                          ? SDL_CreateRGBSurfaceWithFormatFrom(own, slot.w, slot.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888)
                          : nullptr;
  if (!lent) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (slot.w * slot.h >= min_pieces_area) slot.pieces = cut_in_pieces(lent);
  // Still in place after the unlock, as make_picture_texture's are.
  slot.pixels = static_cast<const std::uint32_t*>(own), slot.pitch = pitch / 4, slot.flat.reset();
  sprite_pixels_[sprite] = Source{lent, frame_, true};
  return t;
}

void SdlBackend::drop_picture_texture(int sprite, Cached& c) {
  if (!c.texture) return;
  auto source = sprite_pixels_.find(sprite);
  if (source != sprite_pixels_.end() && source->second.lent) {
    SDL_FreeSurface(source->second.pixels);  // the surface only, not the texture's pixels
    sprite_pixels_.erase(source);
  }
  SDL_DestroyTexture(c.texture);
  c.texture = nullptr, c.pixels = nullptr, c.flat.reset();
}

SDL_Surface* SdlBackend::source_pixels(int sprite) {
  auto found = sprite_pixels_.find(sprite);
  if (found != sprite_pixels_.end()) {
    found->second.used = frame_;
    return found->second.pixels;
  }
  const SpriteInfo* info = sprite >= 0 ? sprite_info(sprite) : nullptr;
  if (!info) return nullptr;
  // Decoded straight into its ARGB8888 surface where it can be; otherwise through SDL_image
  // and a converted copy.
  SDL_Surface* argb = nullptr;
  const PngColumns columns = frame_columns(sprite);
  PngRead read = read_png_argb(
      assets_.path(info->file),
      [&](int w, int h, int& pitch) -> std::uint8_t* {
        argb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!argb) return nullptr;
        pitch = argb->pitch;
        return static_cast<std::uint8_t*>(argb->pixels);
      },
      columns);
  if (read != PngRead::done && argb) SDL_FreeSurface(argb), argb = nullptr;
  if (!argb) {
    SDL_Surface* s = load_image(assets_.path(info->file));
    argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (argb && columns.w > 0) {
      // A frame of a strip: its columns only.
      SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, columns.w, argb->h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Rect from{columns.x, 0, columns.w, argb->h};
      if (frame) SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE), SDL_BlitSurface(argb, &from, frame, nullptr);
      SDL_FreeSurface(argb);
      argb = frame;
    }
  }
  if (!argb) {
    log_line("Picture failed: " + info->name + ": " + SDL_GetError());
    // Its size came from the header: a picture that cannot be decoded is not drawn, nor tried again.
    if (auto known = sprites_.find(sprite); known != sprites_.end()) known->second.w = known->second.h = 0;
    return nullptr;
  }
  sprite_pixels_[sprite] = Source{argb, frame_};
  return argb;
}

SdlBackend::Cached* SdlBackend::text_texture(FontId font, int pixel_size, const std::string& line, Colour colour) {
  auto key = std::make_tuple(font, pixel_size, colour_key(colour), line);
  auto found = texts_.find(key);
  if (found != texts_.end()) {
    found->second.used = frame_;
    return found->second.texture ? &found->second : nullptr;
  }
  Cached c;
  c.used = frame_;
  if (TTF_Font* f = font_at(font, pixel_size)) {
    Colour ink = software_ ? colour : c_white;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{ink.r, ink.g, ink.b, 255})) {
      if (software_ && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // A streaming texture, whose pixels stay readable: a fading text is blended by
        // the backend itself (blend_onto_canvas).
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        void* own = nullptr;
        int pitch = 0;
        if (c.texture && SDL_UpdateTexture(c.texture, nullptr, s->pixels, s->pitch) != 0) {
          SDL_DestroyTexture(c.texture);
          c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        } else if (c.texture && SDL_LockTexture(c.texture, nullptr, &own, &pitch) == 0) {
          SDL_UnlockTexture(c.texture);
          c.pixels = static_cast<const std::uint32_t*>(own), c.pitch = pitch / 4;
        }
      } else {
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
      }
      c.w = s->w, c.h = s->h;
      c.ink = inked_part(s);
      SDL_FreeSurface(s);
      if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto& slot = texts_[key] = c;
  return slot.texture ? &slot : nullptr;
}

// A circle of `radius` (or a ring `outline` wide), cut in quarters for rounded corners.
SdlBackend::Cached* SdlBackend::shape_texture(int radius, int outline, Colour colour) {
  int w = 2 * radius, h = 2 * radius;
  auto key = std::make_tuple(w, radius, outline, colour_key(colour));
  auto found = shapes_.find(key);
  if (found != shapes_.end()) {
    found->second.used = frame_;
    return &found->second;
  }
  Cached c;
  c.used = frame_;
  float r = static_cast<float>(radius), ow = static_cast<float>(outline);
  c.texture = coverage_texture(renderer_, w, h, [&](float px, float py) {
    float d = std::hypot(px - r, py - r) - r;  // negative inside
    float fill = 0.5f - d;
    return outline > 0 ? std::min(fill, 0.5f + d + ow) : fill;
  }, software_ ? colour : c_white);
  c.w = w, c.h = h;
  auto& slot = shapes_[key] = c;
  return &slot;
}

void SdlBackend::modulate(SDL_Texture* t, Colour c, float alpha) {
  if (software_) c = c_white;  // the colour is in the texture already
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, alpha_byte(alpha));
}

SdlBackend::VariantKey SdlBackend::variant_key(const DrawCmd& cmd, int w, int h, int alpha_level) const {
  const SpriteInfo* info = sprite_info(cmd.sprite);
  const int frames = info ? std::max(1, info->frames) : 1;
  return VariantKey{cmd.sprite, ((cmd.frame % frames) + frames) % frames, w, h,
                    (cmd.scale_x < 0 ? 1 : 0) | (cmd.scale_y < 0 ? 2 : 0) | (alpha_level << 2),
                    (Uint32(cmd.colour.r) << 16) | (Uint32(cmd.colour.g) << 8) | cmd.colour.b};
}

int SdlBackend::alpha_level_of(const DrawCmd& cmd) {
  return static_cast<int>(std::lround(std::clamp(cmd.alpha, 0.0f, 1.0f) * 64));
}

SdlBackend::Cached* SdlBackend::sprite_variant(const DrawCmd& cmd, int w, int h, bool make) {
  const SpriteInfo* info = sprite_info(cmd.sprite);
  if (!info) return nullptr;
  const int frames = std::max(1, info->frames);
  const int sprite = cmd.sprite, frame = ((cmd.frame % frames) + frames) % frames;
  const bool flip_x = cmd.scale_x < 0, flip_y = cmd.scale_y < 0;
  const Colour tint = cmd.colour;
  const int alpha_level = alpha_level_of(cmd);
  const VariantKey key = variant_key(cmd, w, h, alpha_level);
  auto found = variants_.find(key);
  if (found != variants_.end()) {
    found->second.used = frame_;
    if (make) found->second.shown = frame_;  // drawn
    return found->second.drawable() ? &found->second : nullptr;
  }
  if (!make) return nullptr;
  ++variants_made;
  Cached c;
  c.used = frame_;
  // Made straight into the texture's own pixels (a streaming texture's stay in place):
  // no picture of the variant's size is filled and copied on the side.
  SDL_Texture* t = w > 0 && h > 0 && w <= 4096 && h <= 4096
                       ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)
                       : nullptr;
  void* own = nullptr;
  int own_pitch = 0;
  SDL_Surface* out = t && SDL_LockTexture(t, nullptr, &own, &own_pitch) == 0
                         ? SDL_CreateRGBSurfaceWithFormatFrom(own, w, h, 32, own_pitch, SDL_PIXELFORMAT_ARGB8888)
                         : nullptr;
  auto* px = out ? static_cast<Uint32*>(out->pixels) : nullptr;
  const int pitch = out ? out->pitch / 4 : 0;
  // A fade of a copy already made (a pressed tile) differs from it in alpha only: its
  // alpha scaled as below is the same as that of one made from the picture.
  const FadeBase base = px && alpha_level < 64 ? fade_base(cmd, w, h, alpha_level) : FadeBase{};
  bool made = false;
  if (base.pixels && base.level == 64) {
    for (int y = 0; y < h; ++y)
      tint_row(px + static_cast<long>(y) * pitch, base.pixels + static_cast<long>(y) * base.pitch, w, 255, 255, 255,
               alpha_level);
    made = true;
  } else if (base.pixels) {
    const Uint32 level = static_cast<Uint32>(alpha_level), from_level = static_cast<Uint32>(base.level);
    for (int y = 0; y < h; ++y) {
      const Uint32* from = base.pixels + static_cast<long>(y) * base.pitch;
      Uint32* row = px + static_cast<long>(y) * pitch;
      for (int x = 0; x < w; ++x) row[x] = (((from[x] >> 24) * level / from_level) << 24) | (from[x] & 0xFFFFFF);
    }
    made = true;
  } else if (SDL_Surface* src = px ? source_pixels(sprite) : nullptr) {
    int fw = info->frame_w > 0 ? info->frame_w : src->w / frames, fh = info->frame_h > 0 ? info->frame_h : src->h;
    SDL_Rect from{frame * fw, 0, fw, fh};
    if (w == fw && h == fh) SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE), SDL_BlitSurface(src, &from, out, nullptr);
    else SDL_SoftStretchLinear(src, &from, out, nullptr);
    for (int y = 0; y < h; ++y) {
      Uint32* row = px + static_cast<long>(y) * pitch;
      if (flip_x) std::reverse(row, row + w);
      if (tint != c_white || alpha_level < 64) tint_row(row, row, w, tint.r, tint.g, tint.b, alpha_level);
    }
    if (flip_y)
      for (int y = 0; y < h / 2; ++y) std::swap_ranges(px + y * pitch, px + y * pitch + w, px + (h - 1 - y) * pitch);
    made = true;
  }
  bool whole = false;
  if (made) {
    c.w = w, c.h = h;
    if (w * h >= min_pieces_area) c.pieces = cut_in_pieces(out);
    whole = !keep_pieces_only(out, c);  // read while the pixels are still locked
  }
  if (t) SDL_UnlockTexture(t);
  if (whole) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    c.texture = t, c.pixels = px, c.pitch = pitch, c.flat.reset();
  } else if (t) {
    SDL_DestroyTexture(t);
  }
  if (out) SDL_FreeSurface(out);  // the surface only: the pixels are the texture's
  // A picture whose size changes every frame (a growing title) makes a variant a frame:
  // the least recently on the canvas go once the variants hold more than the budget. One
  // shown in this frame or the last never goes: a screen that needs more than the budget
  // keeps what it shows, rather than making it again every frame as it moves; a list's
  // tiles scrolled out of view go before it.
  c.shown = frame_;
  variant_bytes_ += c.bytes();
  while (variant_bytes_ > variant_byte_budget && !variants_.empty()) {
    auto oldest = std::min_element(variants_.begin(), variants_.end(),
                                   [](const auto& a, const auto& b) { return a.second.shown < b.second.shown; });
    if (oldest->second.shown >= frame_ - 1) break;
    variant_bytes_ -= oldest->second.bytes();
    oldest->second.release();
    variants_.erase(oldest);
  }
  auto& slot = variants_[key] = c;
  return slot.drawable() ? &slot : nullptr;
}

bool SdlBackend::keep_pieces_only(SDL_Surface* out, Cached& c) {
  long covered = 0;
  for (const auto* list : {&c.pieces.opaque, &c.pieces.blended})
    for (const SDL_Rect& r : *list) covered += static_cast<long>(r.w) * r.h;
  const long area = static_cast<long>(c.w) * c.h;
  if (!software_ || area * 4 < sparse_from_bytes || covered == 0 || covered * 100 > area * sparse_most_percent) return false;
  for (const auto* list : {&c.pieces.opaque, &c.pieces.blended})
    for (const SDL_Rect& r : *list) {
      // Streaming, so their pixels stay readable (a fade blends the vignette from them).
      SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
      if (!t) {
        c.release();
        return false;
      }
      SDL_SetTextureBlendMode(t, list == &c.pieces.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_UpdateTexture(t, nullptr, static_cast<const Uint8*>(out->pixels) + static_cast<long>(r.y) * out->pitch + r.x * 4L,
                        out->pitch);
      c.parts.push_back(t);
      void* own = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(t, nullptr, &own, &pitch) == 0) SDL_UnlockTexture(t);
      c.part_pixels.emplace_back(static_cast<const std::uint32_t*>(own), pitch / 4);
    }
  return true;
}

long SdlBackend::Cached::bytes() const {
  if (parts.empty()) return static_cast<long>(w) * h * 4;
  long covered = 0;
  for (const auto* list : {&pieces.opaque, &pieces.blended})
    for (const SDL_Rect& r : *list) covered += static_cast<long>(r.w) * r.h;
  return covered * 4;
}

void SdlBackend::Cached::release() {
  if (texture) SDL_DestroyTexture(texture);
  for (SDL_Texture* t : parts) SDL_DestroyTexture(t);
  texture = nullptr, pixels = nullptr, flat.reset();
  parts.clear();
  part_pixels.clear();
}

int SdlBackend::note_streak(const VariantKey& key) {
  auto& streak = variant_streaks_[key];
  if (streak.first != frame_) streak.second = streak.first == frame_ - 1 ? streak.second + 1 : 1;
  streak.first = frame_;
  if (variant_streaks_.size() > 4096) {
    const int kept = streak.second;  // the entry itself may go
    std::erase_if(variant_streaks_, [this](const auto& e) { return e.second.first < frame_ - 1; });
    return kept;
  }
  return streak.second;
}

bool SdlBackend::variant_settled(const DrawCmd& cmd, int w, int h) {
  if (!sprite_info(cmd.sprite)) return false;
  const int alpha_level = alpha_level_of(cmd);
  const VariantKey key = variant_key(cmd, w, h, alpha_level);
  if (note_streak(key) >= 3) return true;
  // One already made costs nothing to draw: a tile pressed again fades, and comes back,
  // on the frame it is pressed and let go.
  auto made = variants_.find(key);
  if (made != variants_.end() && made->second.texture != nullptr) return true;
  if (alpha_level >= 64) return false;
  // Nor does a picture that held still and changed its opacity once (a tile pressed for
  // the first time, a page button pressed, or dimmed on the last page): its fade of a
  // copy made, or of the picture drawn as it is, is one pass over pixels at hand, far
  // cheaper than the scaled blend it would wait its three frames in. A picture fading
  // step by step changed the frame before too, and waits as a growing one does.
  const FadeBase base = fade_base(cmd, w, h, alpha_level);
  if (!base.pixels) return false;
  bool held_still = false;
  for (int level = 0; level <= 64 && !held_still; ++level) {
    if (level == alpha_level) continue;
    auto before = variant_streaks_.find(variant_key(cmd, w, h, level));
    held_still = before != variant_streaks_.end() && before->second.first == frame_ - 1 && before->second.second >= 3;
  }
  return held_still;
}

void SdlBackend::note_plain(const DrawCmd& cmd, int w, int h) {
  if (software_ && cmd.sprite >= 0 && sprite_info(cmd.sprite)) note_streak(variant_key(cmd, w, h, 64));
}

namespace {

// Whether a copy's alpha at `from` of 64, scaled down to `to` as sprite_variant scales
// it, always gives what the picture's alpha scaled to `to` directly would.
bool fades_exactly(int from, int to) {
  static const auto table = [] {
    std::array<std::array<bool, 65>, 65> t{};
    for (int f = 1; f <= 64; ++f)
      for (int l = 0; l <= f; ++l) {
        bool same = true;
        for (int a = 0; a < 256 && same; ++a) same = (a * f / 64) * l / f == a * l / 64;
        t[static_cast<std::size_t>(f)][static_cast<std::size_t>(l)] = same;
      }
    return t;
  }();
  return from >= 1 && from <= 64 && to >= 0 && to <= from && table[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

}  // namespace

SdlBackend::FadeBase SdlBackend::fade_base(const DrawCmd& cmd, int w, int h, int alpha_level) {
  for (int level = 64; level > alpha_level; --level) {
    if (!fades_exactly(level, alpha_level)) continue;
    auto found = variants_.find(variant_key(cmd, w, h, level));
    if (found != variants_.end() && found->second.pixels) return FadeBase{found->second.pixels, found->second.pitch, level};
  }
  // The picture itself, where the copy is it unscaled, unmirrored and untinted.
  const SpriteInfo* info = sprite_info(cmd.sprite);
  if (!info || cmd.scale_x < 0 || cmd.scale_y < 0 || cmd.colour != c_white) return {};
  auto found = sprites_.find(cmd.sprite);
  if (found == sprites_.end() || !found->second.texture || !found->second.pixels) return {};
  const Cached& picture = found->second;
  const int frames = std::max(1, info->frames), frame = ((cmd.frame % frames) + frames) % frames;
  const int fw = info->frame_w > 0 ? info->frame_w : picture.w / frames, fh = info->frame_h > 0 ? info->frame_h : picture.h;
  if (w != fw || h != fh || (frame + 1) * fw > picture.w) return {};
  return FadeBase{picture.pixels + static_cast<long>(frame) * fw, picture.pitch, 64};
}

SdlBackend::SpritePlace SdlBackend::place_sprite(const DrawCmd& c) {
  SpritePlace p;
  Cached* t = sprite_texture(c.sprite, false);
  if (!t) return p;
  p.t = t;
  SDL_FRect& dst = p.dst;
  SDL_Rect& src = p.src;
  float& ox = p.ox;
  float& oy = p.oy;
  if (c.sprite < 0) {
    float size = builtin_units * c.scale_x;
    src = SDL_Rect{0, 0, t->w, t->h};
    dst = SDL_FRect{c.x - size / 2, c.y - size / 2, size, size};
    ox = oy = size / 2;
  } else {
    const SpriteInfo* info = sprite_info(c.sprite);
    int frames = std::max(1, info->frames);
    int fw = info->frame_w > 0 ? info->frame_w : t->w / frames;
    int fh = info->frame_h > 0 ? info->frame_h : t->h;
    int f = ((c.frame % frames) + frames) % frames;
    float sx = std::fabs(c.scale_x), sy = std::fabs(c.scale_y);
    if (c.part_w >= 0) {
      src = SDL_Rect{f * fw + static_cast<int>(c.part_x), static_cast<int>(c.part_y), static_cast<int>(c.part_w),
                     static_cast<int>(c.part_h)};
      dst = SDL_FRect{c.x, c.y, c.part_w * sx, c.part_h * sy};
    } else {
      src = SDL_Rect{f * fw, 0, fw, fh};
      float left = c.scale_x >= 0 ? -info->origin_x * c.scale_x : (static_cast<float>(fw) - info->origin_x) * c.scale_x;
      float top = c.scale_y >= 0 ? -info->origin_y * c.scale_y : (static_cast<float>(fh) - info->origin_y) * c.scale_y;
      dst = SDL_FRect{c.x + left, c.y + top, static_cast<float>(fw) * sx, static_cast<float>(fh) * sy};
      ox = -left, oy = -top;
    }
  }
  p.flip = (c.scale_x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.scale_y < 0 ? SDL_FLIP_VERTICAL : 0);
  bool plain = c.scale_x == 1 && c.scale_y == 1 && c.colour == c_white && c.alpha >= 1;  // the texture as it is
  // A part that is the whole frame (a stretched picture) is a variant like any other.
  bool whole = c.part_w < 0 || (c.part_x == 0 && c.part_y == 0 && src.w == t->w / std::max(1, sprite_info(c.sprite)->frames) &&
                                src.h == t->h);
  p.variant = software_ && c.sprite >= 0 && c.angle == 0 && whole && !plain;
  p.unscaled = c.angle == 0 && p.flip == 0 && std::fabs(dst.w - static_cast<float>(src.w)) < 0.01f &&
               std::fabs(dst.h - static_cast<float>(src.h)) < 0.01f;
  return p;
}

bool SdlBackend::plain_whole(const DrawCmd& c, const SpritePlace& p) const {
  return software_ && c.sprite >= 0 && p.unscaled && c.angle == 0 && c.colour == c_white && c.alpha >= 1 &&
         p.src.x == 0 && p.src.y == 0 && p.src.w == p.t->w && p.src.h == p.t->h && p.dst.x == std::floor(p.dst.x) &&
         p.dst.y == std::floor(p.dst.y);
}

PixelRect SdlBackend::largest_opaque(const Cached& t, int x, int y) {
  PixelRect best;
  for (const SDL_Rect& r : t.pieces.opaque)
    if (static_cast<long>(r.w) * r.h > best.area()) best = PixelRect{x + r.x, y + r.y, r.w, r.h};
  return best;
}

void SdlBackend::copy_whole(const Cached& t, int x, int y) {
  if (!t.parts.empty()) {
    // Each piece from its own texture, whose blending was set when it was made.
    std::size_t k = 0;
    for (const auto* list : {&t.pieces.opaque, &t.pieces.blended})
      for (const SDL_Rect& part : *list) {
        SDL_Rect to{x + part.x, y + part.y, part.w, part.h};
        const auto& [pixels, pitch] = k < t.part_pixels.size() ? t.part_pixels[k] : std::pair<const std::uint32_t*, int>{};
        if (list == &t.pieces.opaque || !pixels || !blend_onto_canvas(pixels, pitch, to, c_white, 255))
          SDL_RenderCopy(renderer_, t.parts[k], nullptr, &to);
        ++k;
      }
    return;
  }
  if (t.pieces.opaque.empty() && t.pieces.blended.empty()) {
    SDL_Rect at{x, y, t.w, t.h};
    if (t.pixels && blend_onto_canvas(t.pixels, t.pitch, at, c_white, 255)) return;
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    return;
  }
  SDL_SetTextureColorMod(t.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(t.texture, 255);
  // An opaque pixel blended is the pixel itself: copying it is the same, several times faster.
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& part : t.pieces.opaque) {
    SDL_Rect to{x + part.x, y + part.y, part.w, part.h};
    SDL_RenderCopy(renderer_, t.texture, &part, &to);
  }
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  for (const SDL_Rect& part : t.pieces.blended) {
    SDL_Rect to{x + part.x, y + part.y, part.w, part.h};
    if (t.pixels && blend_onto_canvas(t.pixels + static_cast<long>(part.y) * t.pitch + part.x, t.pitch, to, c_white, 255))
      continue;
    SDL_RenderCopy(renderer_, t.texture, &part, &to);
  }
}

bool SdlBackend::blend_onto_canvas(const std::uint32_t* pixels, int pitch, const SDL_Rect& at, Colour mod, Uint8 alpha,
                                   std::uint32_t solid) {
  // Below this many pixels the renderer's own blend costs less than taking them out and back.
  constexpr long least_pixels = 2048;
  if (!software_ || !canvas_ || SDL_GetRenderTarget(renderer_) != canvas_ ||
      (canvas_pixels_ != SDL_PIXELFORMAT_ARGB8888 && canvas_pixels_ != SDL_PIXELFORMAT_RGB888))
    return false;
  PixelRect area = intersect(PixelRect{at.x, at.y, at.w, at.h}, PixelRect{0, 0, canvas_w_, canvas_h_});
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    area = intersect(area, PixelRect{clip.x, clip.y, clip.w, clip.h});
  }
  if (area.empty()) return true;  // the renderer would draw nothing either
  if (area.area() < least_pixels) return false;
  const std::size_t row = static_cast<std::size_t>(area.w);
  // A band of rows at a time: a box over the whole canvas (a fade) would otherwise hold
  // a second canvas's worth of pixels from then on.
  constexpr std::size_t band_pixels = 256 * 1024;
  const int band = static_cast<int>(std::clamp<std::size_t>(band_pixels / row, 1, static_cast<std::size_t>(area.h)));
  blended_rows_.resize(row * static_cast<std::size_t>(band));
  const bool plain = mod == c_white && alpha == 255;
  for (int top = area.y; top < area.y + area.h; top += band) {
    const SDL_Rect r{area.x, top, area.w, std::min(band, area.y + area.h - top)};
    // Read after what is queued is drawn (reading flushes), written back before anything
    // else is drawn.
    if (SDL_RenderReadPixels(renderer_, &r, canvas_pixels_, blended_rows_.data(), area.w * 4) != 0) return top > area.y;
    for (int y = 0; y < r.h; ++y) {
      std::uint32_t* out = blended_rows_.data() + static_cast<std::size_t>(y) * row;
      if (!pixels) {
        blend_solid_row(out, out, solid, area.w);
        continue;
      }
      const std::uint32_t* from = pixels + static_cast<long>(top - at.y + y) * pitch + (area.x - at.x);
      if (plain) blend_row(out, from, area.w);
      else blend_modulated_row(out, from, area.w, mod.r, mod.g, mod.b, alpha);
    }
    SDL_UpdateTexture(canvas_, &r, blended_rows_.data(), area.w * 4);
  }
  return true;
}

const std::uint32_t* SdlBackend::stretched(int sprite, const Cached& t, const SDL_Rect& src, int w, int h) {
  const auto key = std::make_tuple(sprite, src.x, src.y, src.w, src.h, w, h);
  auto found = stretched_.find(key);
  if (found == stretched_.end()) {
    // Those not drawn in this frame or the last go: a picture shrinking passes through
    // each size once.
    std::erase_if(stretched_, [this](const auto& e) { return e.second.used < frame_ - 1; });
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(t.pixels), t.w, t.h, 32, t.pitch * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!from) return nullptr;
    Stretch made;
    made.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(made.pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect part = src;
    const bool ok = to && SDL_SoftStretchLinear(from, &part, to, nullptr) == 0;
    if (to) SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    if (!ok) return nullptr;
    found = stretched_.emplace(key, std::move(made)).first;
  }
  found->second.used = frame_;
  return found->second.pixels.data();
}

long SdlBackend::stretched_bytes() const {
  long bytes = 0;
  for (const auto& [key, s] : stretched_) bytes += static_cast<long>(s.pixels.size()) * 4;
  return bytes;
}

bool SdlBackend::blend_sprite(const DrawCmd& c, const SpritePlace& p) {
  const Cached& t = *p.t;
  if (!software_ || !t.texture || !t.pixels || c.angle != 0 || p.flip != 0 || p.dst.x < 0 || p.dst.y < 0) return false;
  // Where the renderer puts it: its rectangle's numbers cut to whole units.
  const SDL_Rect at{static_cast<int>(p.dst.x), static_cast<int>(p.dst.y), static_cast<int>(p.dst.w), static_cast<int>(p.dst.h)};
  if (at.w <= 0 || at.h <= 0 || p.src.x < 0 || p.src.y < 0 || p.src.x + p.src.w > t.w || p.src.y + p.src.h > t.h) return false;
  const Colour mod = c.colour;
  const Uint8 alpha = alpha_byte(c.alpha);
  if (at.w == p.src.w && at.h == p.src.h)
    return blend_onto_canvas(t.pixels + static_cast<long>(p.src.y) * t.pitch + p.src.x, t.pitch, at, mod, alpha);
  // Scaled, the renderer stretches the part linearly and blends that, where its
  // rectangle lies inside the clip, short of the clip's right and bottom edges (there it
  // takes a pixel off, or cuts the source in proportion).
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(t.texture, &mode) != 0 || mode != SDL_ScaleModeLinear) return false;
  SDL_Rect clip{0, 0, canvas_w_, canvas_h_};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  if (at.x < clip.x || at.y < clip.y || at.x + at.w >= clip.x + clip.w || at.y + at.h >= clip.y + clip.h ||
      at.x + at.w > canvas_w_ || at.y + at.h > canvas_h_ || static_cast<long>(at.w) * at.h < 2048)
    return false;
  const std::uint32_t* pixels = stretched(c.sprite, t, p.src, at.w, at.h);
  return pixels && blend_onto_canvas(pixels, at.w, at, mod, alpha);
}

void SdlBackend::draw_sprite(const DrawCmd& c) {
  SpritePlace p = place_sprite(c);
  if (!p.t) return;
  Cached* t = p.t;
  const SDL_FRect& dst = p.dst;
  const SDL_Rect& src = p.src;
  const float ox = p.ox, oy = p.oy;
  const int flip = p.flip;
  if (p.variant && variant_ok_) {
    // Software blits are fastest unscaled and unmodulated: draw a ready-made variant.
    int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    if (Cached* v = sprite_variant(c, w, h, true)) {
      SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), w, h};
      copy_whole(*v, at.x, at.y);
      return;
    }
  }
  t = sprite_texture(c.sprite, true);
  if (!t) return;
  // The picture as it is, on whole units: in pieces, as a variant is.
  if (plain_whole(c, p)) {
    copy_whole(*t, static_cast<int>(dst.x), static_cast<int>(dst.y));
    return;
  }
  if (c.sprite >= 0) {
    SpritePlace drawn = p;
    drawn.t = t;  // its texture made
    if (blend_sprite(c, drawn)) return;
  }
  SDL_SetTextureColorMod(t->texture, c.colour.r, c.colour.g, c.colour.b);
  SDL_SetTextureAlphaMod(t->texture, alpha_byte(c.alpha));
  if (c.angle == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, t->texture, &src, &dst);
  } else {
    SDL_FPoint centre{ox, oy};
    SDL_RenderCopyExF(renderer_, t->texture, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

const std::vector<SdlBackend::TextLine>& SdlBackend::text_lines(const DrawCmd& c) {
  text_lines_.clear();
  const FontInfo* info = assets_.font_info(c.font);
  if (!info) return text_lines_;
  TTF_Font* base = font_at(c.font, info->pixel_size);
  if (!base) return text_lines_;
  float scale = std::max(std::fabs(c.scale_x), std::fabs(c.scale_y));
  if (scale <= 0) return text_lines_;
  int px = std::max(4, static_cast<int>(std::lround(static_cast<float>(info->pixel_size) * scale)));
  if (scale != 1) px = (px + 1) / 2 * 2;  // a text being scaled in steps does not open a font for every size
  float stretch_x = std::fabs(c.scale_x) / scale * (static_cast<float>(info->pixel_size) * scale / static_cast<float>(px));
  float stretch_y = std::fabs(c.scale_y) / scale * (static_cast<float>(info->pixel_size) * scale / static_cast<float>(px));
  auto lines = break_lines(c.text, c.wrap_width, [&](std::string_view s) { return text_width(c.font, s); });
  float sep = (c.line_sep >= 0 ? c.line_sep : line_height(c.font)) * std::fabs(c.scale_y);
  float height = sep * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(base)) * std::fabs(c.scale_y);
  float y = c.y;
  if (c.valign == VAlign::middle) y -= height / 2;
  if (c.valign == VAlign::bottom) y -= height;
  for (const auto& line : lines) {
    if (!line.empty()) {
      if (Cached* t = text_texture(c.font, px, line, c.colour)) {
        float w = static_cast<float>(t->w) * stretch_x, h = static_cast<float>(t->h) * stretch_y;
        float x = c.x;
        if (c.halign == HAlign::center) x -= w / 2;
        if (c.halign == HAlign::right) x -= w;
        text_lines_.push_back(TextLine{t, SDL_FRect{std::round(x), std::round(y), w, h}, stretch_x != 1 || stretch_y != 1});
      }
    }
    y += sep;
  }
  return text_lines_;
}

void SdlBackend::draw_text(const DrawCmd& c) {
  for (const TextLine& line : text_lines(c)) {
    const Cached& t = *line.texture;
    modulate(t.texture, c.colour, c.alpha);
    if (software_ && !line.scaled) {
      // One to one on whole units: only the inked part, which is where the pixels change.
      // A fading text is blended through the renderer's slowest path, its clear margins
      // (above the letter, below it, around a narrow one) included.
      if (t.ink.w <= 0 || t.ink.h <= 0) continue;
      SDL_Rect at{static_cast<int>(line.at.x) + t.ink.x, static_cast<int>(line.at.y) + t.ink.y, t.ink.w, t.ink.h};
      if (t.pixels &&
          blend_onto_canvas(t.pixels + static_cast<long>(t.ink.y) * t.pitch + t.ink.x, t.pitch, at, c_white, alpha_byte(c.alpha)))
        continue;
      SDL_RenderCopy(renderer_, t.texture, &t.ink, &at);
      continue;
    }
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &line.at);
  }
}

void SdlBackend::fill_rect(int x, int y, int w, int h, Colour colour, float alpha) {
  if (w <= 0 || h <= 0) return;
  if (!software_) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, alpha_byte(alpha));
    SDL_SetRenderDrawBlendMode(renderer_, alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  // The opacity is in the tile too (in 64 steps): blending a tile's own alpha is the
  // software renderer's fast path, modulating it is several times slower.
  Uint32 level = static_cast<Uint32>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 64));
  if (level == 0) return;
  // A fade passes through many levels: their tiles are kept small.
  const int tile = level >= 64 ? 256 : 128;
  Uint32 key = (level << 24) | (Uint32(colour.r) << 16) | (Uint32(colour.g) << 8) | colour.b;
  if (level < 64 && !solids_.count(key)) {
    // A fade makes a tile a level and uses each once: the least recently used of them go
    // beyond a few, or a fade's tiles would stay for seconds, megabytes of them.
    long faded = std::count_if(solids_.begin(), solids_.end(), [](const auto& s) { return (s.first >> 24) < 64; });
    while (faded-- >= max_faded_solids) {
      auto oldest = solids_.end();
      for (auto it = solids_.begin(); it != solids_.end(); ++it)
        if ((it->first >> 24) < 64 && it->second.used < frame_ && (oldest == solids_.end() || it->second.used < oldest->second.used))
          oldest = it;
      if (oldest == solids_.end()) break;
      SDL_DestroyTexture(oldest->second.texture);
      solids_.erase(oldest);
    }
  }
  Cached& solid = solids_[key];
  solid.used = frame_;
  if (!solid.texture) {
    float a = static_cast<float>(level) / 64;
    solid.texture = coverage_texture(renderer_, tile, tile, [a](float, float) { return a; }, colour);
    solid.w = solid.h = tile;
    if (!solid.texture) return;
  }
  SDL_SetTextureBlendMode(solid.texture, level >= 64 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Only the tiles' parts inside the clip: the tile is one colour throughout, so where a
  // tile starts changes no pixel, and a box over the whole canvas drawn again in a strip
  // copies that strip's rows, not every tile's cut to it (about three times slower).
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const PixelRect cut = intersect(PixelRect{x, y, w, h}, PixelRect{clip.x, clip.y, clip.w, clip.h});
    if (cut.empty()) return;
    x = cut.x, y = cut.y, w = cut.w, h = cut.h;
  }
  // A translucent box (a dimmed screen behind a panel) is blended by the backend itself,
  // as its tile would be: its pixel blended over each of the canvas's.
  if (level < 64) {
    const float a = static_cast<float>(level) / 64;
    const std::uint32_t pixel = (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (Uint32(colour.r) << 16) |
                                (Uint32(colour.g) << 8) | colour.b;
    if (blend_onto_canvas(nullptr, 0, SDL_Rect{x, y, w, h}, c_white, 255, pixel)) return;
  }
  for (int ty = y; ty < y + h; ty += tile)
    for (int tx = x; tx < x + w; tx += tile) {
      SDL_Rect src{0, 0, std::min(tile, x + w - tx), std::min(tile, y + h - ty)};
      SDL_Rect dst{tx, ty, src.w, src.h};
      SDL_RenderCopy(renderer_, solid.texture, &src, &dst);
    }
}

void SdlBackend::draw_round_rect(const DrawCmd& c) {
  // Nine pieces on whole units: four corner quarters from a cached circle, and plain
  // rectangles between them, so any size costs no new texture.
  int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
  int w = static_cast<int>(std::lround(c.w)), h = static_cast<int>(std::lround(c.h));
  if (w <= 0 || h <= 0) return;
  int r = std::clamp(static_cast<int>(std::lround(c.radius)), 0, std::min(w, h) / 2);
  int ow = c.outline ? std::max(1, static_cast<int>(std::lround(c.width))) : 0;
  auto fill = [&](int x, int y, int fw, int fh) { fill_rect(x, y, fw, fh, c.colour, c.alpha); };
  if (r > 0) {
    Cached* t = shape_texture(r, ow, c.colour);
    if (t && t->texture && !c.outline && w == 2 * r && h == 2 * r && t->w == w && t->h == h) {
      // A circle: its four quarters are the whole picture, copied in one call (a trail
      // of dots is hundreds of them).
      modulate(t->texture, c.colour, c.alpha);
      SDL_Rect at{x0, y0, w, h};
      SDL_RenderCopy(renderer_, t->texture, nullptr, &at);
      return;
    }
    if (t && t->texture) {
      modulate(t->texture, c.colour, c.alpha);
      const SDL_Rect quarters[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
      const SDL_Rect places[4] = {{x0, y0, r, r}, {x0 + w - r, y0, r, r}, {x0, y0 + h - r, r, r}, {x0 + w - r, y0 + h - r, r, r}};
      for (int k = 0; k < 4; ++k) SDL_RenderCopy(renderer_, t->texture, &quarters[k], &places[k]);
    }
  }
  if (!c.outline) {
    fill(x0 + r, y0, w - 2 * r, r);
    fill(x0, y0 + r, w, h - 2 * r);
    fill(x0 + r, y0 + h - r, w - 2 * r, r);
  } else {
    int e = std::min(ow, std::min(w, h) / 2);
    fill(x0 + r, y0, w - 2 * r, e);
    fill(x0 + r, y0 + h - e, w - 2 * r, e);
    fill(x0, y0 + r, e, h - 2 * r);
    fill(x0 + w - e, y0 + r, e, h - 2 * r);
  }
}

void SdlBackend::draw_circle(const DrawCmd& c) {
  if (c.segments >= 16 || c.segments <= 0) {
    DrawCmd box = c;
    box.x = c.x - c.radius, box.y = c.y - c.radius, box.w = box.h = 2 * c.radius, box.radius = c.radius;
    draw_round_rect(box);
    return;
  }
  // Few segments: the polygon itself is wanted.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Color col{c.colour.r, c.colour.g, c.colour.b, alpha_byte(c.alpha)};
  std::vector<SDL_Vertex> v;
  int n = std::max(3, c.segments);
  float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
  for (int k = 0; k < n; ++k) {
    float a0 = step * static_cast<float>(k), a1 = step * static_cast<float>(k + 1);
    if (c.outline) {
      float ri = std::max(0.0f, c.radius - c.width);
      SDL_FPoint p0{c.x + std::cos(a0) * c.radius, c.y + std::sin(a0) * c.radius};
      SDL_FPoint p1{c.x + std::cos(a1) * c.radius, c.y + std::sin(a1) * c.radius};
      SDL_FPoint q0{c.x + std::cos(a0) * ri, c.y + std::sin(a0) * ri};
      SDL_FPoint q1{c.x + std::cos(a1) * ri, c.y + std::sin(a1) * ri};
      for (SDL_FPoint p : {p0, p1, q1, p0, q1, q0}) v.push_back(SDL_Vertex{p, col, {0, 0}});
    } else {
      for (SDL_FPoint p : {SDL_FPoint{c.x, c.y}, SDL_FPoint{c.x + std::cos(a0) * c.radius, c.y + std::sin(a0) * c.radius},
                           SDL_FPoint{c.x + std::cos(a1) * c.radius, c.y + std::sin(a1) * c.radius}})
        v.push_back(SDL_Vertex{p, col, {0, 0}});
    }
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlBackend::draw_line(const DrawCmd& c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  float dx = c.w - c.x, dy = c.h - c.y, len = std::hypot(dx, dy);
  float half = std::max(0.5f, c.width / 2);
  SDL_Color col{c.colour.r, c.colour.g, c.colour.b, alpha_byte(c.alpha)};
  if (len > 0) {
    float nx = -dy / len * half, ny = dx / len * half;
    SDL_Vertex v[4] = {{{c.x + nx, c.y + ny}, col, {0, 0}},
                       {{c.w + nx, c.h + ny}, col, {0, 0}},
                       {{c.w - nx, c.h - ny}, col, {0, 0}},
                       {{c.x - nx, c.y - ny}, col, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
  }
  // Round ends on thick opaque lines, so strokes join without notches.
  if (c.width >= 3 && c.alpha >= 1) {
    for (auto [px, py] : {std::pair{c.x, c.y}, std::pair{c.w, c.h}}) {
      DrawCmd dot = c;
      dot.kind = DrawKind::circle, dot.outline = false, dot.x = px, dot.y = py, dot.radius = half, dot.segments = 0;
      draw_circle(dot);
    }
  }
}

void SdlBackend::draw_gradient(const DrawCmd& c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Uint8 a = alpha_byte(c.alpha);
  SDL_Color l{c.colour.r, c.colour.g, c.colour.b, a}, r{c.colour2.r, c.colour2.g, c.colour2.b, a};
  SDL_Vertex v[4] = {{{c.x, c.y}, l, {0, 0}},
                     {{c.x + c.w, c.y}, r, {0, 0}},
                     {{c.x + c.w, c.y + c.h}, r, {0, 0}},
                     {{c.x, c.y + c.h}, l, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlBackend::draw(const DrawCmd& c) {
  switch (c.kind) {
    case DrawKind::sprite:
      draw_sprite(c);
      break;
    case DrawKind::rect: {
      int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
      int w = static_cast<int>(std::lround(c.x + c.w)) - x, h = static_cast<int>(std::lround(c.y + c.h)) - y;
      if (c.outline) {
        int e = std::max(1, static_cast<int>(std::lround(c.width)));
        fill_rect(x, y, w, e, c.colour, c.alpha);
        fill_rect(x, y + h - e, w, e, c.colour, c.alpha);
        fill_rect(x, y + e, e, h - 2 * e, c.colour, c.alpha);
        fill_rect(x + w - e, y + e, e, h - 2 * e, c.colour, c.alpha);
      } else {
        fill_rect(x, y, w, h, c.colour, c.alpha);
      }
      break;
    }
    case DrawKind::round_rect:
      draw_round_rect(c);
      break;
    case DrawKind::circle:
      draw_circle(c);
      break;
    case DrawKind::line:
      draw_line(c);
      break;
    case DrawKind::gradient_h:
      draw_gradient(c);
      break;
    case DrawKind::text:
      draw_text(c);
      break;
    case DrawKind::dots:
      draw_dots(c);
      break;
    case DrawKind::clip_begin:
    case DrawKind::clip_end:
      break;  // the caller keeps the clip
    case DrawKind::backdrop:
      break;  // a mark for render (prepare_backdrop)
  }
}

Vec2 SdlBackend::window_to_canvas(int x, int y) const {
  if (shown_at_.w <= 0 || shown_at_.h <= 0) return Vec2{static_cast<float>(x), static_cast<float>(y)};
  float px = static_cast<float>(x), py = static_cast<float>(y);
  if (window_) {
    // Window points to output pixels (they differ on high-density displays).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    px *= static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
    py *= static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
  }
  return Vec2{(px - static_cast<float>(shown_at_.x)) * static_cast<float>(canvas_w_) / static_cast<float>(shown_at_.w),
              (py - static_cast<float>(shown_at_.y)) * static_cast<float>(canvas_h_) / static_cast<float>(shown_at_.h)};
}

void SdlBackend::evict_unused(long kept_since) {
  std::erase_if(stretched_, [this](const auto& e) { return e.second.used < frame_ - 1; });
  // Texts, shapes and variants that have not been drawn for a while go; a growing title
  // does not keep every size it passed through. A picture's decoded pixels go sooner:
  // once its variants are made they are not needed until a new size is.
  auto sweep = [](auto& cache, long since) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.used < since) {
        it->second.release();
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  long since = kept_since >= 0 ? kept_since : frame_ - evict_after_frames;
  // A font goes only after a while unused, screen or no screen: a text scaled in steps
  // opens one a size, each with its glyphs and shaping tables (a few hundred KiB), and
  // the common sizes are wanted again by the next screen.
  close_fonts(frame_ - evict_after_frames);
  sweep(texts_, since);
  sweep(shapes_, since);
  sweep(variants_, since);
  sweep(solids_, since);
  variant_bytes_ = 0;
  for (auto& [k, v] : variants_) variant_bytes_ += v.bytes();
  for (auto it = layer_pictures_.begin(); it != layer_pictures_.end();) {
    if (it->second.used < since) {
      it->second.drop_tiles();
      it = layer_pictures_.erase(it);
    } else {
      ++it;
    }
  }
  if (backdrop_.used < since) drop_backdrop();
  if (!under_valid_ && under_used_ < since) drop_under();
  long pixels_since = kept_since >= 0 ? kept_since : frame_ - evict_pixels_after_frames;
  // A picture shown in several looks at once (the list's tiles, each in its colour)
  // keeps its pixels (its texture's, where it has one) while it is: the next look to come
  // into view is made from them, not from its file again. Faded copies are made from
  // their full ones and do not count.
  std::map<int, int> looks;
  for (auto& [key, v] : variants_) {
    const int sprite = std::get<0>(key);
    if (v.used < pixels_since || (std::get<4>(key) >> 2) < 64 || ++looks[sprite] != 2) continue;
    if (auto source = sprite_pixels_.find(sprite); source != sprite_pixels_.end()) source->second.used = frame_;
    if (auto picture = sprites_.find(sprite); picture != sprites_.end() && picture->second.texture) picture->second.used = frame_;
  }
  // Pictures keep their sizes (layout asks for them); their textures go.
  for (auto& [id, c] : sprites_)
    if (id >= 0 && c.texture && c.used < since) drop_picture_texture(id, c);
  for (auto it = sprite_pixels_.begin(); it != sprite_pixels_.end();) {
    if (!it->second.lent && it->second.used < pixels_since) {
      SDL_FreeSurface(it->second.pixels);
      it = sprite_pixels_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlBackend::give_back_freed() {
#if defined(__GLIBC__)
  // What the screen left freed inside the heap stays resident until given back: its
  // small textures, texts and lists are mixed with what lives on, so the heap's top is
  // rarely free and the allocator never trims it by itself.
  malloc_trim(0);
#endif
}

void SdlBackend::give_back_if_much_freed() {
#if defined(__GLIBC__)
  // Within a screen too: the texts and small copies that come and go as it plays (a
  // list's tiles scrolled past, a caption changing) leave holes in the heap that stayed
  // resident until the screen was left, several MiB on the exercise list.
  if (mallinfo2().fordblks >= trim_from_free_bytes) malloc_trim(0);
#endif
}

void SdlBackend::start_over(Size display) {
  display_ = display;
  under_valid_ = false;  // the scrolling layer goes with the rest
  evict_unused(frame_ + 1);
  stretched_.clear();
  close_fonts(frame_ + 1);  // the sizes of another display's texts are of no more use
  widths_.clear();
  variant_streaks_.clear();
  give_back_freed();
  drawn_ = DrawList{};
  canvas_valid_ = false;
  screen_left_ = false;
}

long SdlBackend::cached_bytes() const {
  long pixels = 0;
  for (auto& [k, p] : sprite_pixels_)
    if (!p.lent) pixels += static_cast<long>(p.pixels->w) * p.pixels->h;
  for (auto& [k, c] : sprites_)
    if (c.texture) pixels += static_cast<long>(c.w) * c.h;
  for (auto& [k, c] : texts_) pixels += static_cast<long>(c.w) * c.h;
  for (auto& [k, c] : shapes_) pixels += static_cast<long>(c.w) * c.h;
  for (auto& [k, c] : solids_) pixels += static_cast<long>(c.w) * c.h;
  for (auto& [k, pic] : layer_pictures_) pixels += static_cast<long>(pic.tiles.size()) * ink_tile * ink_tile;
  pixels += static_cast<long>(backdrop_.texture ? 1 : 0) * canvas_w_ * canvas_h_;
  return pixels * 4 + variant_bytes_ + stretched_bytes();
}

std::string SdlBackend::cache_summary() const {
  std::string largest;  // the largest texture of all, where most of a rise goes
  long largest_pixels = 0;
  auto area = [&](const auto& cache, const char* name) {
    long pixels = 0;
    for (auto& [k, c] : cache)
      if (c.drawable()) {
        long p = c.bytes() / 4;
        pixels += p;
        if (p > largest_pixels)
          largest_pixels = p, largest = std::string(name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                                       (c.parts.empty() ? "" : " in pieces");
      }
    return pixels;
  };
  long decoded = 0;
  for (auto& [k, p] : sprite_pixels_)
    if (!p.lent) decoded += static_cast<long>(p.pixels->w) * p.pixels->h;
  auto texture_area = [](SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return static_cast<long>(w) * h;
  };
  long ink = 0;
  for (auto& [k, pic] : layer_pictures_) ink += static_cast<long>(pic.tiles.size()) * ink_tile * ink_tile;
  const std::pair<const char*, long> parts[] = {
      {"decoded", decoded},
      {"pictures", area(sprites_, "picture")},
      {"variants", (area(variants_, "variant"), variant_bytes_ / 4)},
      {"texts", area(texts_, "text")},
      {"shapes", area(shapes_, "shape") + area(solids_, "solid")},
      {"ink", ink},
      {"backdrop", backdrop_.texture ? texture_area(backdrop_.texture) : 0},
      {"scrolling", static_cast<long>(under_.size())},
      {"fade", static_cast<long>(faded_under_.size())},
      {"canvas", canvas_ ? texture_area(canvas_) : 0}};
  std::string out;
  for (auto [name, pixels] : parts) {
    char part[48];
    std::snprintf(part, sizeof part, "%s%s %.1f", out.empty() ? "" : ", ", name, static_cast<double>(pixels) * 4 / 1048576.0);
    out += part;
  }
  return out + " MiB, fonts " + std::to_string(fonts_.size()) + " open" + (largest.empty() ? "" : "; largest: " + largest);
}

const SpriteInfo* SdlBackend::sprite_info(int sprite) const {
  if (sprite >= first_frame_picture) {
    const auto k = static_cast<std::size_t>(sprite - first_frame_picture);
    return k < frame_pictures_.size() ? &frame_pictures_[k].info : nullptr;
  }
  return assets_.sprite_info(sprite);
}

PngColumns SdlBackend::frame_columns(int sprite) const {
  if (sprite < first_frame_picture) return {};
  const FramePicture& f = frame_pictures_[static_cast<std::size_t>(sprite - first_frame_picture)];
  return PngColumns{f.x, f.info.frame_w};
}

void SdlBackend::frame_apart(DrawCmd& c) {
  if (!software_ || c.kind != DrawKind::sprite || c.sprite < 0 || c.sprite >= first_frame_picture) return;
  auto strip = strips_.find(c.sprite);
  if (strip == strips_.end()) {
    const SpriteInfo* info = assets_.sprite_info(c.sprite);
    bool apart = false;
    if (info && info->frames > 1 && info->frame_w > 0 && info->frame_h > 0) {
      const Size size = png_size(assets_.path(info->file));
      apart = size.h == info->frame_h && size.w >= info->frames * info->frame_w &&
              static_cast<long>(size.w) * size.h * 4 >= strip_apart_bytes;
    }
    strip = strips_.emplace(c.sprite, apart).first;
  }
  if (!strip->second) return;
  const SpriteInfo* info = assets_.sprite_info(c.sprite);
  const int frames = info->frames, frame = ((c.frame % frames) + frames) % frames;
  auto [id, made] = frame_ids_.try_emplace({c.sprite, frame}, 0);
  if (made) {
    FramePicture f{*info, frame * info->frame_w};
    f.info.frames = 1;
    id->second = first_frame_picture + static_cast<int>(frame_pictures_.size());
    frame_pictures_.push_back(std::move(f));
  }
  c.sprite = id->second;
  c.frame = 0;
}

const DrawList& SdlBackend::frames_apart(const DrawList& list) {
  bool any = false;
  for (const DrawCmd& c : list)
    if (c.kind == DrawKind::sprite && c.sprite >= 0) {
      DrawCmd probe = c;
      frame_apart(probe);
      if (probe.sprite != c.sprite) {
        any = true;
        break;
      }
    }
  if (!any) return list;
  own_list_ = list;
  for (DrawCmd& c : own_list_) frame_apart(c);
  return own_list_;
}

float SdlBackend::text_width(FontId font, std::string_view text) {
  std::string key = std::to_string(font) + '\x1f' + std::string(text);
  auto found = widths_.find(key);
  if (found != widths_.end()) return found->second;
  const FontInfo* info = assets_.font_info(font);
  TTF_Font* f = info ? font_at(font, info->pixel_size) : nullptr;
  if (!f) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  if (widths_.size() > 8192) widths_.clear();  // bounded; a text that keeps changing is measured anew
  return widths_[key] = static_cast<float>(w);
}

float SdlBackend::line_height(FontId font) {
  const FontInfo* info = assets_.font_info(font);
  TTF_Font* f = info ? font_at(font, info->pixel_size) : nullptr;
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0;
}

bool SdlBackend::screenshot(const std::string& png_path) {
  if (!renderer_ || !canvas_) return false;
  // The canvas itself, at its own size, whatever the window is: read a strip at a time
  // straight into the file's byte order, so a shot costs no copy of the whole canvas.
  constexpr int strip_rows = 32;
  SDL_SetRenderTarget(renderer_, canvas_);
  bool ok = write_png(png_path, canvas_w_, canvas_h_, strip_rows, [this](int y, int rows, std::uint8_t* out, int pitch) {
    SDL_Rect strip{0, y, canvas_w_, rows};
    return SDL_RenderReadPixels(renderer_, &strip, SDL_PIXELFORMAT_RGBA32, out, pitch) == 0;
  });
  SDL_SetRenderTarget(renderer_, nullptr);
  return ok;
}

}  // namespace engine
