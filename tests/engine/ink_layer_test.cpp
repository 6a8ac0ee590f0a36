// The ink of a tracing is kept in tiles where it lands: a dot looks the same wherever it
// falls on the tiles' grid, and the layer holds the tiles it touched, not the canvas.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

constexpr int ink = 3;

class InkLayer : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    backend = std::make_unique<SdlBackend>(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
    backend->use_layers(&gfx.layers());
    DotLayer& layer = gfx.layers().at(ink);
    layer.radius = 20, layer.colour = rgb(0x1d8fb3);
  }

  void render(float alpha) {
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xf6ecdf));
    gfx.dots(ink, alpha);
    backend->render(gfx.take());
  }
  // The canvas's pixels, read back from a shot.
  SDL_Surface* shot() {
    std::string png = (dir.path() / "shot.png").string();
    if (!backend->screenshot(png)) return nullptr;
    SDL_Surface* s = IMG_Load(png.c_str());
    SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(s);
    return argb;
  }

  Gfx gfx{assets};
  std::unique_ptr<SdlBackend> backend;
  test_support::TempDir dir;
};

Uint32 pixel(SDL_Surface* s, int x, int y) { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }

TEST_F(InkLayer, ADotOnATileCornerLooksAsOneInsideATile) {
  render(1);
  const long empty = backend->cached_bytes();
  // One dot where four tiles meet, one in a tile's middle, one over the canvas's edge;
  // the layer is drawn over two frames, as a finger adds dots.
  const int tile = 128, corner = 3 * tile, middle_x = 9 * tile + tile / 2, middle_y = 5 * tile + tile / 2;
  DotLayer& layer = gfx.layers().at(ink);
  layer.dots.push_back({static_cast<float>(corner), static_cast<float>(corner)});
  render(1);
  layer.dots.push_back({static_cast<float>(middle_x), static_cast<float>(middle_y)});
  layer.dots.push_back({1915, 500});
  for (float alpha : {1.0f, 0.5f}) {
    render(alpha);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    int inked = 0, differ = 0;
    for (int dy = -24; dy < 24; ++dy)
      for (int dx = -24; dx < 24; ++dx) {
        Uint32 at_corner = pixel(s, corner + dx, corner + dy), in_middle = pixel(s, middle_x + dx, middle_y + dy);
        differ += at_corner != in_middle;
        inked += at_corner != pixel(s, 10, 10);
      }
    EXPECT_EQ(differ, 0) << "alpha " << alpha;
    EXPECT_GT(inked, 900) << "the dot is drawn";
    EXPECT_NE(pixel(s, 1905, 500), pixel(s, 10, 10)) << "the part inside the canvas is drawn";
    SDL_FreeSurface(s);
  }
  // Four tiles round the corner, one in the middle, two down the edge; and the dot's disc.
  const long disc = 40L * 40 * 4;
  EXPECT_EQ(backend->cached_bytes() - empty, 7L * tile * tile * 4 + disc);

  // Cleared, the layer starts anew with no tiles.
  gfx.layers().clear(ink);
  layer.dots.push_back({static_cast<float>(middle_x), static_cast<float>(middle_y)});
  render(1);
  EXPECT_EQ(backend->cached_bytes() - empty, 1L * tile * tile * 4 + disc);
}

}  // namespace
