// Pictures scaled, tinted or faded without a ready copy, and translucent boxes, on the
// software renderer: the backend blends them itself, and they land on the canvas exactly
// as the renderer's own scaled, modulated copy of the picture (or its blend of the box's
// tile) would put them there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/gfx.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

class SpriteBlend : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    balloon = assets.sprite("spr_balloon");
    if (!assets.sprite_info(balloon)) GTEST_SKIP() << "the assets are not built";
    // As the game scales its pictures.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    scale_quality = hint ? hint : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  }
  void TearDown() override {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scale_quality.c_str());
    OffscreenSdl::TearDown();
  }

  // Stripes under the pictures, so a pixel blended where it should not have been, or
  // left out where it should, shows.
  static void background(Gfx& gfx) {
    for (int k = 0; k < 24; ++k) gfx.rect(static_cast<float>(k) * 80, 0, 80, 1080, k % 2 ? rgb(0x3A86FF) : rgb(0xFFBE0B));
    gfx.rect(0, 500, 1920, 7, rgb(0x8338EC), 0.6f);
  }

  SDL_Surface* shot(SdlBackend& backend, const std::string& name) {
    std::string png = (dir.path() / name).string();
    if (!backend.screenshot(png)) return nullptr;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return argb;
  }

  static long differing_rows(SDL_Surface* a, SDL_Surface* b) {
    long rows = 0;
    for (int y = 0; y < a->h; ++y)
      if (std::memcmp(static_cast<const Uint8*>(a->pixels) + static_cast<long>(y) * a->pitch,
                      static_cast<const Uint8*>(b->pixels) + static_cast<long>(y) * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
        ++rows;
    return rows;
  }

  SpriteId balloon = -1;
  std::string scale_quality;
  test_support::TempDir dir;
};

TEST_F(SpriteBlend, AScaledFadedOrTintedPictureShowsWhatTheRenderersOwnCopyWould) {
  struct Case {
    float x, y, scale, alpha;
    Colour tint;
  };
  // Shrinking as a balloon fades, grown, unscaled but faded or tinted; at places off
  // whole units; one against the canvas's right edge, one cut by its left edge and one by
  // its bottom (where the renderer cuts a scaled copy in its own way).
  const Case cases[] = {
      {200.3f, 300.6f, 0.87f, 0.11f, rgb(0x00FFFF)}, {520.5f, 320.2f, 0.93f, 0.52f, rgb(0x00FFFF)},
      {820, 300, 1.13f, 1, rgb(0x800000)},           {1120.7f, 330.4f, 1, 0.35f, c_white},
      {1420.2f, 310, 1, 1, rgb(0x00FFFF)},           {1800.4f, 700.5f, 0.91f, 0.4f, rgb(0x00FFFF)},
      {40.5f, 760.3f, 0.9f, 0.6f, c_white},          {700.6f, 1000.2f, 0.95f, 0.7f, rgb(0xFFFF00)},
  };
  const SpriteInfo* info = assets.sprite_info(balloon);
  SDL_Surface* loaded = IMG_Load(assets.path(info->file).c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  // Over a kept canvas (drawn again where they are) and drawn whole.
  for (bool tracked : {true, false}) {
    SdlBackend backend(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
    backend.set_damage_tracking(tracked);
    Gfx gfx(assets);
    gfx.begin_frame();
    background(gfx);
    backend.render(gfx.take());
    SDL_Surface* expected = shot(backend, "under.png");
    ASSERT_NE(expected, nullptr);
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
    ASSERT_NE(reference, nullptr);
    SDL_Texture* t = SDL_CreateTextureFromSurface(reference, picture);
    ASSERT_NE(t, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    gfx.begin_frame();
    background(gfx);
    for (const Case& c : cases) {
      SpriteStyle style;
      style.scale_x = style.scale_y = c.scale;
      style.alpha = c.alpha;
      style.tint = c.tint;
      gfx.sprite(balloon, 0, c.x, c.y, style);
      SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(t, alpha_byte(c.alpha));
      const SDL_FRect at{c.x - info->origin_x * c.scale, c.y - info->origin_y * c.scale,
                         static_cast<float>(picture->w) * c.scale, static_cast<float>(picture->h) * c.scale};
      SDL_RenderCopyF(reference, t, nullptr, &at);
    }
    SDL_RenderFlush(reference);
    backend.render(gfx.take());
    SDL_Surface* drawn = shot(backend, "balloons.png");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(differing_rows(drawn, expected), 0) << (tracked ? "tracked" : "whole") << ": rows of the canvas differ";
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(reference);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
  }
  SDL_FreeSurface(picture);
}

TEST_F(SpriteBlend, ATranslucentBoxShowsWhatTheRenderersBlendOfItsTileWould) {
  struct Case {
    float x, y, w, h, alpha;
    Colour colour;
  };
  // A dimmed screen behind a panel, a faint one, boxes off whole units, one cut by the
  // canvas's edges, and one too small to take out of the canvas.
  const Case cases[] = {{0, 0, 1920, 1080, 0.07f, c_black},          {100.4f, 200.6f, 700, 300, 0.5f, rgb(0xFFFFFF)},
                        {1500, 600, 600, 600, 0.93f, rgb(0x1B1B3A)}, {900, 100, 30, 30, 0.3f, rgb(0x00FF00)},
                        {-50, 900, 400, 300, 0.02f, rgb(0x800000)}};
  SdlBackend backend(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  Gfx gfx(assets);
  gfx.begin_frame();
  background(gfx);
  backend.render(gfx.take());
  SDL_Surface* expected = shot(backend, "under.png");
  ASSERT_NE(expected, nullptr);
  SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
  ASSERT_NE(reference, nullptr);
  gfx.begin_frame();
  background(gfx);
  for (const Case& c : cases) {
    gfx.rect(c.x, c.y, c.w, c.h, c.colour, c.alpha);
    // The box's tile: its colour at its opacity in 64 steps, blended where the box is on whole units.
    const float a = std::round(c.alpha * 64) / 64;
    const Uint32 pixel = (static_cast<Uint32>(std::lround(a * 255)) << 24) | (Uint32(c.colour.r) << 16) |
                         (Uint32(c.colour.g) << 8) | c.colour.b;
    const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
    const SDL_Rect at{x, y, static_cast<int>(std::lround(c.x + c.w)) - x, static_cast<int>(std::lround(c.y + c.h)) - y};
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(tile, nullptr);
    SDL_FillRect(tile, nullptr, pixel);
    SDL_Texture* t = SDL_CreateTextureFromSurface(reference, tile);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(reference, t, nullptr, &at);
    SDL_RenderFlush(reference);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(tile);
  }
  backend.render(gfx.take());
  SDL_Surface* drawn = shot(backend, "boxes.png");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(differing_rows(drawn, expected), 0) << "rows of the canvas differ";
  SDL_DestroyRenderer(reference);
  SDL_FreeSurface(drawn);
  SDL_FreeSurface(expected);
}

}  // namespace
