// A fade over the whole screen (a translucent box under the vignette) is drawn from a
// kept picture of what lies under it: every frame of it must show what a whole redraw
// shows, at any canvas shape, while things under the box move and with or without
// something drawn over the box.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/gfx.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

class FadeLayer : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    balloon = assets.sprite("spr_balloon");
    overlay = assets.sprite("spr_overlay");
    if (!assets.sprite_info(balloon) || !assets.sprite_info(overlay)) GTEST_SKIP() << "the assets are not built";
  }

  // A frame of a screen going out: the background, a balloon rising, a caption, the
  // fade's box over all of it at `cover`, then (when `on_top`) a box over the fade, and
  // the vignette as the game lays it over every screen.
  DrawList frame(int w, int h, float balloon_y, float cover, bool on_top) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, static_cast<float>(w), static_cast<float>(h), rgb(0xF8EDE3));
    gfx.sprite(balloon, 0, 400, balloon_y, SpriteStyle{.tint = rgb(0x00FFFF)});
    gfx.round_rect(60, 60, 300, 90, 24, rgb(0x023047));
    if (cover > 0) gfx.rect(-100, -100, static_cast<float>(w + 200), static_cast<float>(h + 200), rgb(0xF8EDE3), cover);
    if (on_top) gfx.rect(static_cast<float>(w) - 300, 40, 200, 120, rgb(0xFB8500), 0.6f);
    gfx.sprite_stretched(overlay, 0, -100, -100, static_cast<float>(w + 100), static_cast<float>(h + 100), c_white, 0.5f);
    return gfx.take();
  }

  SpriteId balloon = -1, overlay = -1;
};

bool canvases_equal(SdlBackend& a, SdlBackend& b) {
  test_support::TempDir dir;
  const std::string pa = (dir.path() / "a.png").string(), pb = (dir.path() / "b.png").string();
  if (!a.screenshot(pa) || !b.screenshot(pb)) return false;
  SDL_Surface* sa = IMG_Load(pa.c_str());
  SDL_Surface* sb = IMG_Load(pb.c_str());
  const bool same = sa && sb && sa->h * sa->pitch == sb->h * sb->pitch &&
                    std::memcmp(sa->pixels, sb->pixels, static_cast<std::size_t>(sa->h * sa->pitch)) == 0;
  SDL_FreeSurface(sa);
  SDL_FreeSurface(sb);
  return same;
}

TEST_F(FadeLayer, EveryFrameOfAFadeLooksAsAWholeRedraw) {
  struct Case {
    int w, h;
    bool on_top;
  } cases[] = {{1920, 1080, false}, {1440, 1080, false}, {1920, 1080, true}, {1001, 603, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.on_top ? " with a box over the fade" : ""));
    SdlBackend tracked(assets, SdlBackend::Mode::offscreen, Size{c.w, c.h}, false);
    SdlBackend whole(assets, SdlBackend::Mode::offscreen, Size{c.w, c.h}, false);
    tracked.set_canvas_size(c.w, c.h), whole.set_canvas_size(c.w, c.h);
    whole.set_damage_tracking(false);
    // In (twice the game's step a frame), past opaque, and out again, the balloon rising
    // all the while; it stops for the last frames.
    float y = 900;
    int compared = 0;
    for (int k = 0; k <= 56; ++k) {
      const float value = k <= 28 ? static_cast<float>(k) * 0.06f : static_cast<float>(56 - k) * 0.06f;
      const float cover = std::min(value, 1.0f);
      if (k < 50) y -= 6;
      const DrawList list = frame(c.w, c.h, y, cover, c.on_top);
      tracked.render(list), whole.render(list);
      if (k == 10 || k == 17 || k == 40 || k == 56) {
        ASSERT_TRUE(canvases_equal(tracked, whole)) << "frame " << k << ", cover " << cover;
        ++compared;
      }
    }
    EXPECT_EQ(compared, 4);
    EXPECT_GT(tracked.faded_frames, 25) << "the fade was drawn the ordinary way";
    EXPECT_EQ(whole.faded_frames, 0);
  }
}

}  // namespace
