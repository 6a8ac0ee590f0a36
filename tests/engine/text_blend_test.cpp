// Texts on the software renderer: a text at any opacity lands on the canvas exactly as
// the renderer's own blend of the text's whole picture would put it there.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/gfx.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

class TextBlend : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    font = assets.font("story");
    if (!assets.font_info(font)) GTEST_SKIP() << "the assets are not built";
  }

  // Stripes of colour under the text, so a pixel blended where it should not have been,
  // or left out where it should, shows.
  void background(Gfx& gfx) {
    for (int k = 0; k < 24; ++k)
      gfx.rect(static_cast<float>(k) * 80, 0, 80, 1080, k % 2 ? rgb(0x3A86FF) : rgb(0xFFBE0B));
    gfx.rect(0, 500, 1920, 7, rgb(0x8338EC), 0.6f);
  }

  // The canvas as the backend shows it, decoded.
  SDL_Surface* shot(SdlBackend& backend, const std::string& name) {
    std::string png = (dir.path() / name).string();
    if (!backend.screenshot(png)) return nullptr;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return argb;
  }

  FontId font = -1;
  test_support::TempDir dir;
};

TEST_F(TextBlend, AFadingTextShowsWhatBlendingItsWholePictureWould) {
  struct Case {
    std::string text;
    float x, y, alpha;
  };
  // Narrow marks with wide clear margins, a tall capital, a letter with a mark above,
  // words with spaces, a space alone, texts cut by the canvas's edges; fading and whole.
  const Case cases[] = {
      {".", 300, 200, 0.05f},       {"a", 420.4f, 200, 0.35f},   {"Ž", 560, 180.6f, 0.5f},
      {"ch", 700, 200, 0.65f},      {"ďábel", 900, 470, 0.95f},  {"Ó je, jé!", 1300, 460, 0.5f},
      {" ", 1800, 200, 0.5f},       {"„Ach“", -20, 700, 0.8f},   {"ty", 1880, 1040, 0.45f},
      {"Kočka", 600, 800, 1.0f},
  };
  const FontInfo* info = assets.font_info(font);
  TTF_Font* ttf = TTF_OpenFont(assets.path(info->file).c_str(), info->pixel_size);
  ASSERT_NE(ttf, nullptr);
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
    TextStyle style;
    style.font = font;
    style.colour = rgb(0x1B1B3A);
    style.alpha = c.alpha;
    gfx.text(c.x, c.y, c.text, style);
    // The same text's whole picture, blended by the renderer at the place the backend
    // puts it (its top left on whole units).
    SDL_Surface* picture = TTF_RenderUTF8_Blended(ttf, c.text.c_str(), SDL_Color{0x1B, 0x1B, 0x3A, 255});
    ASSERT_NE(picture, nullptr) << c.text;
    SDL_Texture* t = SDL_CreateTextureFromSurface(reference, picture);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(t, alpha_byte(c.alpha));
    SDL_Rect at{static_cast<int>(std::round(c.x)), static_cast<int>(std::round(c.y)), picture->w, picture->h};
    SDL_RenderCopy(reference, t, nullptr, &at);
    SDL_RenderFlush(reference);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(picture);
  }
  backend.render(gfx.take());
  SDL_Surface* drawn = shot(backend, "texts.png");
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->w, expected->w);
  ASSERT_EQ(drawn->h, expected->h);
  long differing = 0;
  for (int y = 0; y < drawn->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(drawn->pixels) + static_cast<long>(y) * drawn->pitch,
                    static_cast<const Uint8*>(expected->pixels) + static_cast<long>(y) * expected->pitch,
                    static_cast<std::size_t>(drawn->w) * 4) != 0)
      ++differing;
  EXPECT_EQ(differing, 0) << "rows of the canvas differ";
  SDL_DestroyRenderer(reference);
  SDL_FreeSurface(drawn);
  SDL_FreeSurface(expected);
  TTF_CloseFont(ttf);
}

}  // namespace
