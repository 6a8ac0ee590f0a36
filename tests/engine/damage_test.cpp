// Damage tracking: a frame redraws only where its list differs from the last one, and
// what it shows is what a whole redraw would.
#include "engine/damage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/gfx.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace engine {
void PrintTo(const PixelRect& r, std::ostream* os) { *os << r.x << "," << r.y << " " << r.w << "x" << r.h; }
}  // namespace engine

namespace {

class Damage : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    balloon = assets.sprite("spr_balloon");
    if (!assets.sprite_info(balloon)) GTEST_SKIP() << "the assets are not built";
    backend = std::make_unique<SdlBackend>(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  }

  // A balloon screen: the sky, balloons with letters, a caption.
  DrawList balloons(float moved_y) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.gradient_h(0, 0, 1920, 1080, rgb(0x8ecae6), rgb(0xffffff));
    const float xs[3] = {300, 900, 1500};
    for (int k = 0; k < 3; ++k) {
      float y = k == 1 ? moved_y : 700;
      gfx.sprite(balloon, 0, xs[k], y, SpriteStyle{.scale_x = 0.8f, .scale_y = 0.8f});
      gfx.rect(xs[k] - 20, y - 20, 40, 40, c_black);
    }
    gfx.round_rect(40, 40, 300, 80, 20, rgb(0x023047));
    return gfx.take();
  }

  SpriteId balloon = -1;
  std::unique_ptr<SdlBackend> backend;
};

// frame_damage on lists made by hand: each command a box whose bounds are given.
struct HandList {
  DrawList list;
  FrameBounds bounds;
  void box(PixelRect at, float alpha = 1, PixelRect drawn_in = {}) {
    DrawCmd c;
    c.x = static_cast<float>(at.x), c.y = static_cast<float>(at.y), c.w = static_cast<float>(at.w),
    c.h = static_cast<float>(at.h), c.alpha = alpha;
    list.push_back(c);
    bounds.rects.push_back(drawn_in.empty() ? at : drawn_in);
    bounds.whole.push_back(false);
    bounds.path.push_back(0);
  }
  void mark(DrawKind kind, PixelRect at) {
    DrawCmd c;
    c.kind = kind;
    c.x = static_cast<float>(at.x), c.y = static_cast<float>(at.y), c.w = static_cast<float>(at.w), c.h = static_cast<float>(at.h);
    list.push_back(c);
    bounds.rects.push_back(at), bounds.whole.push_back(false), bounds.path.push_back(0);
  }
  void clip(PixelRect at) { mark(DrawKind::clip_begin, at); }
  void unclip() { mark(DrawKind::clip_end, {}); }
};

constexpr PixelRect hand_canvas{0, 0, 1920, 1080};

long area_of(const std::vector<PixelRect>& rects) {
  long a = 0;
  for (const PixelRect& r : rects) a += r.area();
  return a;
}

// Every pixel of `r` lies in one of the rectangles.
bool covered(const PixelRect& r, const std::vector<PixelRect>& rects) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (std::none_of(rects.begin(), rects.end(), [&](const PixelRect& d) { return overlap(d, PixelRect{x, y, 1, 1}); }))
        return false;
  return true;
}

// Lists of different lengths: a dot put in near the start and a pen moved at the end,
// with two large pictures between them that stayed. Only the dot and the pen are drawn
// again; a command that is the same but drawn within other bounds (its clip went) is
// drawn again too.
TEST(DamageRects, WhatStayedBetweenCommandsPutInOrTakenOutIsNotDamaged) {
  const PixelRect big1{0, 300, 1920, 300}, big2{0, 600, 1920, 300}, dot{100, 100, 20, 20};
  const PixelRect pen_before{1500, 50, 80, 80}, pen_after{1510, 55, 80, 80};
  HandList before, after;
  for (HandList* l : {&before, &after}) l->box(hand_canvas);
  after.box(dot);
  for (HandList* l : {&before, &after}) l->box(big1), l->box(big2);
  before.box(pen_before), after.box(pen_after);
  auto damage = frame_damage(before.list, before.bounds, after.list, after.bounds, hand_canvas);
  for (const PixelRect& r : {dot, pen_before, pen_after}) EXPECT_TRUE(covered(r, damage));
  EXPECT_LT(area_of(damage), 20000);

  // The first large picture was cut to the top of its box, and is not any more.
  HandList clipped, unclipped;
  clipped.box(hand_canvas), unclipped.box(hand_canvas);
  const PixelRect top{0, 300, 1920, 100};
  clipped.clip(top);
  clipped.box(big1, 1, top);
  clipped.unclip();
  unclipped.box(big1);
  for (HandList* l : {&clipped, &unclipped}) l->box(big2);
  clipped.box(pen_before), unclipped.box(pen_after);
  damage = frame_damage(clipped.list, clipped.bounds, unclipped.list, unclipped.bounds, hand_canvas);
  EXPECT_TRUE(covered(big1, damage));
  EXPECT_FALSE(covered(big2, damage));
}

TEST_F(Damage, OneMovedBalloonDamagesItsOldAndNewRectanglesOnly) {
  DrawList before = balloons(700), after = balloons(200);
  backend->render(before);
  ASSERT_EQ(backend->last_damage().size(), 1u);  // the first frame is drawn whole
  EXPECT_EQ(backend->last_damage()[0], (PixelRect{0, 0, 1920, 1080}));
  // A picture at a new size is drawn scaled until it has stayed for three frames.
  backend->render(before);
  backend->render(before);
  backend->render(before);
  EXPECT_TRUE(backend->last_damage().empty());

  backend->render(after);
  // The balloon is commands 3 and 4 (its picture and its letter's box).
  PixelRect old_place = unite(backend->command_bounds(before[3]), backend->command_bounds(before[4]));
  PixelRect new_place = unite(backend->command_bounds(after[3]), backend->command_bounds(after[4]));
  ASSERT_FALSE(overlap(old_place, new_place));
  std::vector<PixelRect> damage = backend->last_damage();
  std::sort(damage.begin(), damage.end(), [](auto& a, auto& b) { return a.y < b.y; });
  EXPECT_EQ(damage, (std::vector<PixelRect>{new_place, old_place}));
  EXPECT_LT(old_place.area() * 2, 1920L * 1080 / 10);

  backend->render(after);
  EXPECT_TRUE(backend->last_damage().empty()) << "an unchanged frame draws nothing";

  // A short move: old and new overlap and are drawn as one.
  DrawList nudged = balloons(190);
  backend->render(nudged);
  ASSERT_EQ(backend->last_damage().size(), 1u);
  EXPECT_EQ(backend->last_damage()[0], unite(new_place, unite(backend->command_bounds(nudged[3]),
                                                               backend->command_bounds(nudged[4]))));
}

bool same_canvas(SdlBackend& a, SdlBackend& b) {
  test_support::TempDir dir;
  std::string pa = (dir.path() / "a.png").string(), pb = (dir.path() / "b.png").string();
  if (!a.screenshot(pa) || !b.screenshot(pb)) return false;
  SDL_Surface* sa = IMG_Load(pa.c_str());
  SDL_Surface* sb = IMG_Load(pb.c_str());
  bool same = sa && sb && sa->h * sa->pitch == sb->h * sb->pitch &&
              std::memcmp(sa->pixels, sb->pixels, static_cast<std::size_t>(sa->h * sa->pitch)) == 0;
  SDL_FreeSurface(sa);
  SDL_FreeSurface(sb);
  return same;
}

TEST_F(Damage, ACanvasDrawnInPiecesEqualsOneDrawnWhole) {
  // Frames in turn, each drawn over the last, end as the same frames each drawn from
  // nothing.
  SdlBackend whole(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  whole.set_damage_tracking(false);
  for (float y : {700.f, 500.f, 480.f, 900.f, 100.f}) backend->render(balloons(y)), whole.render(balloons(y));
  ASSERT_LT(backend->last_damage()[0].area(), 1920L * 1080 / 2);
  EXPECT_TRUE(same_canvas(*backend, whole));
}

// Sparks of a burst balloon come and go between the balloons and what lies over them:
// the lists grow and shrink, and what stands before the sparks is not drawn again.
TEST_F(Damage, SparksComingAndGoingDamageOnlyWhereTheyAreAndLookAsAWholeRedraw) {
  auto burst = [&](int sparks, float spread) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
    gfx.rect(60 + static_cast<float>(sparks) * 4, 200, 40, 40, c_black);  // what changes before the balloon
    gfx.sprite(balloon, 0, 300, 700, SpriteStyle{.tint = rgb(0x00FFFF)});
    for (int k = 0; k < sparks; ++k) {
      const float size = 20 + 4 * static_cast<float>(k % 4);
      gfx.builtin(BuiltinSprite::disk, 1200 + static_cast<float>(k % 5) * spread, 500 + static_cast<float>(k / 5) * spread,
                  size, 0, rgb(0x00FFFF), 0.4f);
    }
    gfx.round_rect(40, 40, 300, 80, 20, rgb(0x023047));
    return gfx.take();
  };
  SdlBackend whole(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  whole.set_damage_tracking(false);
  const DrawList still = burst(0, 0);
  for (int k = 0; k < 4; ++k) backend->render(still), whole.render(still);
  const PixelRect balloon_place = backend->command_bounds(still[2]);
  for (auto [sparks, spread] : {std::pair{12, 40.f}, {20, 60.f}, {7, 80.f}, {0, 0.f}, {15, 30.f}}) {
    const DrawList list = burst(sparks, spread);
    backend->render(list), whole.render(list);
    for (const PixelRect& r : backend->last_damage())
      EXPECT_FALSE(overlap(r, balloon_place)) << sparks << " sparks: the balloon before them was drawn again";
  }
  EXPECT_TRUE(same_canvas(*backend, whole));
}

// A balloon tinted, mirrored and scaled: drawn from a ready-made copy of that look once
// it has stayed three frames.
DrawList tinted_balloon(const Assets& assets, SpriteId balloon, float alpha) {
  Gfx gfx(assets);
  gfx.begin_frame();
  gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
  gfx.sprite(balloon, 0, 900, 500, SpriteStyle{.scale_x = -0.9f, .scale_y = 0.8f, .tint = rgb(0x7FB2E5), .alpha = alpha});
  return gfx.take();
}

// A pressed tile fades to half and comes back. Its faded copy is made from the full one's
// pixels, and must look as one made from the picture does; a copy made once is drawn at
// once when the look comes back, as a picture that never left it is.
TEST_F(Damage, AFadedCopyOfAReadyCopyLooksAsOneMadeFromThePicture) {
  const DrawList full = tinted_balloon(assets, balloon, 1), faded = tinted_balloon(assets, balloon, 0.5f);
  SdlBackend fresh(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  for (int k = 0; k < 4; ++k) backend->render(full);
  for (int k = 0; k < 4; ++k) backend->render(faded), fresh.render(faded);
  EXPECT_TRUE(same_canvas(*backend, fresh)) << "faded";

  const long made = backend->variants_made;
  SdlBackend stayed(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  for (int k = 0; k < 4; ++k) stayed.render(full);
  backend->render(full);
  EXPECT_EQ(backend->variants_made, made);
  EXPECT_TRUE(same_canvas(*backend, stayed)) << "back to full on its first frame";
}

// A tile pressed for the first time fades on the frame it is pressed: its faded copy is
// one pass over the pixels of its full copy, or of its picture drawn as it is, so it is
// made at once instead of the picture being drawn scaled until the fade has stayed.
TEST_F(Damage, AFirstFadeIsDrawnFromItsCopyOnItsFirstFrame) {
  auto plain_balloon = [&](float alpha) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
    gfx.sprite(balloon, 0, 900, 500, SpriteStyle{.alpha = alpha});
    return gfx.take();
  };
  const std::pair<const char*, DrawList> looks[][2] = {
      {{"tinted", tinted_balloon(assets, balloon, 1)}, {"tinted, faded", tinted_balloon(assets, balloon, 0.5f)}},
      {{"as it is", plain_balloon(1)}, {"as it is, faded", plain_balloon(0.5f)}}};
  for (const auto& [full, faded] : looks) {
    SdlBackend pressed(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
    SdlBackend settled(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
    for (int k = 0; k < 4; ++k) pressed.render(full.second), settled.render(faded.second);
    const long made = pressed.variants_made;
    pressed.render(faded.second);
    EXPECT_EQ(pressed.variants_made, made + 1) << faded.first;
    EXPECT_TRUE(same_canvas(pressed, settled)) << faded.first << " on its first frame";
  }
}

// A look that held still and changed its opacity once (a page button pressed, or dimmed
// on the last page) is drawn from a copy made on that very frame, in one pass over a
// copy already made that differs from it in alpha only: the full copy, a brighter one
// whose alpha halves exactly, or the picture itself drawn unscaled. It must look as a
// copy made from the picture after three frames does.
TEST_F(Damage, AStillLookDimmedOnceIsDrawnFromItsCopyOnItsFirstFrame) {
  struct Case {
    const char* name;
    float scale, before, after;
    Colour tint;
  };
  const Case cases[] = {
      {"a tinted, scaled picture from its full copy", 0.8f, 1, 0.5f, rgb(0x7FB2E5)},
      {"a picture drawn as it is, from the picture", 1, 1, 0.5f, c_white},
      {"a shadow from its brighter copy", 1.01f, 0.5f, 0.25f, rgb(0x808080)},
  };
  for (const Case& c : cases) {
    auto look = [&](float alpha) {
      Gfx gfx(assets);
      gfx.begin_frame();
      gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
      gfx.sprite(balloon, 0, 900, 500, SpriteStyle{.scale_x = c.scale, .scale_y = c.scale, .tint = c.tint, .alpha = alpha});
      return gfx.take();
    };
    SdlBackend pressed(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
    SdlBackend settled(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
    for (int k = 0; k < 4; ++k) pressed.render(look(c.before));
    const long made = pressed.variants_made;
    pressed.render(look(c.after));
    EXPECT_EQ(pressed.variants_made, made + 1) << c.name;
    for (int k = 0; k < 4; ++k) settled.render(look(c.after));
    EXPECT_TRUE(same_canvas(pressed, settled)) << c.name;
  }
}

// A picture fading step by step changes its opacity every frame: it is drawn scaled
// meanwhile, as a growing one is, and makes no copy a step.
TEST_F(Damage, AFadingPictureMakesNoCopyAStep) {
  for (int k = 0; k < 4; ++k) backend->render(tinted_balloon(assets, balloon, 1));
  const long made = backend->variants_made;
  for (int k = 1; k <= 20; ++k) backend->render(tinted_balloon(assets, balloon, 1 - 0.04f * static_cast<float>(k)));
  EXPECT_LE(backend->variants_made, made + 1) << "only the first step follows a still look";
}

using SdlCaches = Damage;

// A list of tiles, each in its own colour, all in every frame's list but four at a time
// on the canvas: the copies of those scrolled away go first once the copies are over
// their budget, and the ones on the canvas stay.
TEST_F(SdlCaches, CopiesOffTheCanvasGoFirstWhenTheCopiesAreFull) {
  SpriteId tile = assets.sprite("spr_tile");
  ASSERT_TRUE(assets.sprite_info(tile));
  constexpr int tiles = 16;
  auto list_at = [&](int first_in_view) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
    for (int k = 0; k < tiles; ++k) {
      const float x = 320 + 430 * static_cast<float>(k - first_in_view);
      const auto shade = static_cast<std::uint8_t>(100 + 9 * k);
      gfx.sprite(tile, 0, x, 540, SpriteStyle{.tint = Colour{shade, 200, 255}});
    }
    return gfx.take();
  };
  for (int first = 0; first < tiles; first += 4)
    for (int k = 0; k < 4; ++k) backend->render(list_at(first));
  const long copies = backend->cached_bytes();
  const long one = 620L * 700 * 4;  // a tile's copy
  EXPECT_LT(copies, 18L * 1024 * 1024 + 4 * one) << "the copies' budget and the picture itself";
  const long made = backend->variants_made;
  for (int k = 0; k < 4; ++k) backend->render(list_at(tiles - 4));
  EXPECT_EQ(backend->variants_made, made) << "the tiles in view kept theirs";
}

// Letters from the strip of all letters (26 frames of 300x300): the screen holds the
// frames it shows, not the strip, and each frame draws the strip's pixels of that frame.
TEST_F(SdlCaches, AStripOfLettersIsHeldAFrameAtATime) {
  SpriteId letters = assets.sprite("spr_letters");
  ASSERT_TRUE(assets.sprite_info(letters));
  const long frame_bytes = 300L * 300 * 4;
  auto letter = [&](int frame, Colour tint) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
    gfx.sprite(letters, frame, 400, 400, SpriteStyle{.tint = tint});
    return gfx.take();
  };
  for (int k = 0; k < 4; ++k) backend->render(letter(3, c_white));
  for (int k = 0; k < 4; ++k) backend->render(letter(20, Colour{200, 40, 40}));
  EXPECT_LT(backend->cached_bytes(), 4 * frame_bytes) << "two frames and a copy, not the 9 MiB strip";

  // The frame as the strip's own pixels show it: read from the file, its columns only.
  test_support::TempDir dir;
  const auto ours = dir.path() / "ours.png";
  backend->render(letter(20, c_white));
  ASSERT_TRUE(backend->screenshot(ours.string()));
  SDL_Surface* strip = IMG_Load(assets.path(assets.sprite_info(letters)->file).c_str());
  SDL_Surface* shot = IMG_Load(ours.string().c_str());
  ASSERT_TRUE(strip && shot);
  SDL_Surface* a = SDL_ConvertSurfaceFormat(strip, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_TRUE(a && b);
  int opaque = 0, differ = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) {
      const std::uint32_t from = static_cast<const std::uint32_t*>(a->pixels)[y * (a->pitch / 4) + 20 * 300 + x];
      if ((from >> 24) != 0xFF) continue;
      ++opaque;
      const std::uint32_t at = static_cast<const std::uint32_t*>(b->pixels)[(y + 250) * (b->pitch / 4) + 250 + x];
      if (at != from) ++differ;
    }
  EXPECT_GT(opaque, 1000) << "the letter has an opaque body";
  EXPECT_EQ(differ, 0) << "the frame's opaque pixels land as they are in the strip";
  for (SDL_Surface* s : {a, b, strip, shot}) SDL_FreeSurface(s);
}

// A title growing in steps opens a font a size; those sizes close once unused for a
// while, the size the screen keeps drawing stays open, and a start-over closes them all.
TEST_F(SdlCaches, FontsOfSizesNoLongerDrawnAreClosed) {
  auto title = [&](float scale) {
    Gfx gfx(assets);
    gfx.begin_frame();
    gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
    gfx.text(960, 300, "Procvičování", TextStyle{.font = assets.font("H1"), .halign = HAlign::center, .scale_x = scale, .scale_y = scale});
    gfx.text(100, 900, std::to_string(static_cast<int>(scale * 100)), TextStyle{.font = assets.font("H4")});
    return gfx.take();
  };
  for (int k = 0; k <= 20; ++k) backend->render(title(0.5f + 0.025f * static_cast<float>(k)));
  const std::size_t growing = backend->fonts_open();
  EXPECT_GE(growing, 10u) << "a font for each step's size";
  for (int k = 0; k < 400; ++k) backend->render(title(1));
  EXPECT_LE(backend->fonts_open(), 2u) << "only the two sizes still drawn";
  backend->start_over(Size{1920, 1080});
  EXPECT_EQ(backend->fonts_open(), 0u);
  backend->render(title(1));
  EXPECT_EQ(backend->fonts_open(), 2u) << "opened again when asked for";
}

// Pictures, their variants and texts of a screen left go with its first new frame; what
// the new screen draws stays.
TEST_F(SdlCaches, AScreensCachesAreReleasedWhenItIsLeft) {
  SpriteId overlay = assets.sprite("spr_overlay");
  ASSERT_TRUE(assets.sprite_info(overlay));
  Gfx gfx(assets);
  gfx.begin_frame();
  gfx.sprite_stretched(overlay, 0, -100, -100, 2020, 1180, c_white, 0.5f);
  gfx.text(100, 100, "Procvičování", TextStyle{.font = assets.font("H2")});
  DrawList busy = gfx.take();
  for (int k = 0; k < 3; ++k) backend->render(busy);
  backend->render(balloons(700));
  long both = backend->cached_bytes();
  // The overlay's variant keeps only its pieces round the clear middle: under half of it.
  const long whole = 2020L * 1180 * 4, pieces = whole * 2 / 5;
  EXPECT_GT(both, pieces) << "the overlay's pieces at least";
  EXPECT_LT(both, whole) << "not the whole of the overlay";

  backend->screen_changed();
  backend->render(balloons(600));
  EXPECT_LT(backend->cached_bytes(), both - pieces);
  backend->render(balloons(500));
  long after = backend->cached_bytes();
  backend->render(balloons(400));
  EXPECT_LE(backend->cached_bytes(), after + 64 * 1024) << "the new screen's own pictures stay";
}

}  // namespace
