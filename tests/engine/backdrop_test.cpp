// The backdrop layer: a screen's still backdrop drawn once and copied where a frame
// changes shows exactly what drawing its parts again would.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/gfx.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

class Backdrop : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    balloon = assets.sprite("spr_balloon");
    if (!assets.sprite_info(balloon)) GTEST_SKIP() << "the assets are not built";
  }

  // A page as the reader draws it (half-transparent shadows under it, a shaded fold, a
  // faint picture), then a balloon at `y` and a fading box over it. `shadow` moves the
  // page's last shadow; `mark` ends the backdrop after the page.
  DrawList page(float y, float fade, bool mark, float shadow = 0) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
    for (int i = 0; i < 8; ++i) {
      float left = 48 - 5.0f * static_cast<float>(i) - (i == 7 ? shadow : 0), top = 238 + 2.0f * static_cast<float>(i);
      gfx.round_rect(left, top, 1920 - left, 1080 - top, 15, rgb(0xC0C0C0), 0.5f);
    }
    gfx.round_rect(50, 240, 1870, 840, 15, c_white);
    gfx.gradient_h(1760, 240, 100, 840, c_white, rgb(0xC0C0C0), 0.5f);
    gfx.sprite(balloon, 0, 1610, 840, SpriteStyle{.alpha = 0.2f});
    if (mark) {
      gfx.backdrop();
      gfx.backdrop();  // only the first counts
    }
    gfx.sprite(balloon, 0, 700, y, SpriteStyle{.scale_x = 0.8f, .scale_y = 0.8f});
    gfx.rect(300, 500, 400, 300, rgb(0x001938), fade);
    return gfx.take();
  }

  static std::string pixels(SdlBackend& backend, const test_support::TempDir& dir) {
    std::string png = (dir.path() / "shot.png").string();
    if (!backend.screenshot(png)) return "";
    std::ifstream in(png, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  SpriteId balloon = -1;
};

TEST_F(Backdrop, FramesOverTheLayerShowWhatDrawingItsPartsAgainWould) {
  // Each frame drawn over the last with the layer, against the same frame drawn whole
  // from its parts: the balloon moves, the box fades, the backdrop changes once.
  SdlBackend layered(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  SdlBackend whole(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  whole.set_damage_tracking(false);
  test_support::TempDir dir;
  struct Frame {
    float y, fade, shadow;
    int drawn;  // layers drawn in this frame, once the faint picture's variant has settled
  };
  const Frame frames[] = {{700, 0.1f, 0, -1}, {700, 0.1f, 0, -1}, {700, 0.1f, 0, -1}, {690, 0.3f, 0, 0},
                          {520, 0.5f, 0, 0},  {520, 0.5f, 30, 1}, {400, 0.7f, 30, 0}, {400, 1.0f, 0, 1},
                          {900, 0.05f, 0, 0}};
  int k = 0;
  for (const Frame& f : frames) {
    long before = layered.backdrops_drawn;
    layered.render(page(f.y, f.fade, true, f.shadow));
    whole.render(page(f.y, f.fade, false, f.shadow));
    if (f.drawn >= 0) {
      EXPECT_EQ(layered.backdrops_drawn - before, f.drawn) << "frame " << k;
    }
    std::string a = pixels(layered, dir), b = pixels(whole, dir);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "frame " << k;
    ++k;
  }
  EXPECT_GE(layered.backdrops_drawn, 3);
  EXPECT_EQ(whole.backdrops_drawn, 0);
}

// Water as the boats swing it: a plain background and pictures drawn as they are (one as
// it is at a place between whole units, mirrored ones, a smaller one), which the backend
// composes itself, moving every frame under a balloon.
// `plain_only`: the three mirrored or plain ones alone, wide enough to cover the canvas.
DrawList water(const Assets& assets, SpriteId picture, float swing, bool mark, bool plain_only = false) {
  Gfx gfx(assets);
  gfx.begin_frame();
  gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
  gfx.sprite(picture, 0, 960 - swing / 3, 680, SpriteStyle{.scale_x = -1});
  gfx.sprite(picture, 0, 960 + swing / 2, 780);
  gfx.sprite(picture, 0, 960 - swing, 880, SpriteStyle{.scale_x = -1});
  if (!plain_only) gfx.sprite(picture, 0, 400 + swing, 600, SpriteStyle{.scale_x = 0.8f, .scale_y = 0.8f});
  if (mark) gfx.backdrop();
  if (!plain_only) gfx.sprite(picture, 0, 1200, 700 - swing, SpriteStyle{.alpha = 0.6f});
  return gfx.take();
}

TEST_F(Backdrop, ComposedWaterShowsWhatTheRendererWouldDraw) {
  SpriteId picture = assets.sprite("spr_water");
  if (!assets.sprite_info(picture)) picture = balloon;
  SdlBackend layered(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  SdlBackend whole(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  whole.set_damage_tracking(false);
  test_support::TempDir dir;
  float swing = 0;
  for (int k = 0; k < 12; ++k) {
    swing += 0.1f + 4.37f * static_cast<float>(k % 5);  // between whole units, to and fro
    if (k == 8) swing = 0;
    layered.render(water(assets, picture, swing, true));
    whole.render(water(assets, picture, swing, false));
    std::string a = pixels(layered, dir), b = pixels(whole, dir);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "frame " << k << ", swing " << swing;
  }
  EXPECT_GE(layered.backdrops_drawn, 12) << "the water moves every frame";
}

TEST_F(Backdrop, WaterSwungSidewaysIsDrawnAgainOnlyWhereItsRowsVary) {
  // The water's lower rows are one colour across (its gradient): swung sideways, wide
  // enough to cover the canvas both times, they stay as they were.
  const SpriteId picture = assets.sprite("spr_water");
  if (!assets.sprite_info(picture)) GTEST_SKIP() << "no water picture";
  auto swinging = [&](float swing, bool mark) { return water(assets, picture, swing, mark, true); };
  SdlBackend layered(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  SdlBackend whole(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  whole.set_damage_tracking(false);
  test_support::TempDir dir;
  for (int k = 0; k < 10; ++k) {
    const float swing = 7.3f * static_cast<float>(k % 6) - 15;
    layered.render(swinging(swing, true));
    whole.render(swinging(swing, false));
    if (k >= 3) {  // the mirrored copies made
      ASSERT_FALSE(layered.last_damage().empty()) << "frame " << k;
      for (const PixelRect& r : layered.last_damage()) {
        EXPECT_GE(r.y, 530 - 2) << "frame " << k << ": above the water";
        EXPECT_LE(r.y + r.h, 1000) << "frame " << k << ": the flat rows, where every layer is one colour across";
      }
    }
    std::string a = pixels(layered, dir), b = pixels(whole, dir);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "frame " << k << ", swing " << swing;
  }
}

TEST_F(Backdrop, TheLayerIsDrawnOnceAndGoesWithItsScreen) {
  SdlBackend backend(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  for (int k = 0; k < 40; ++k) backend.render(page(700 - static_cast<float>(k) * 5, 0.02f * static_cast<float>(k), true));
  EXPECT_LE(backend.backdrops_drawn, 2) << "once, and again when the faint picture's variant settled";
  long with_layer = backend.cached_bytes();
  // A screen without a backdrop: its first frame lets the layer go.
  backend.screen_changed();
  backend.render(page(700, 0.5f, false));
  EXPECT_LE(backend.cached_bytes(), with_layer - 1920L * 1080 * 4);
}

}  // namespace
