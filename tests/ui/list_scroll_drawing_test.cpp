// The scrolling lists as a window draws them on the software renderer: a list that moves
// as one has its pixels moved rather than drawn again, shows exactly what a frame drawn
// whole shows, and makes no new scaled copy of its pictures while it only moves.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "game/screens.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

class ListScrollDrawing : public test_support::OffscreenSdl {
 protected:
  void SetUp() override {
    OffscreenSdl::SetUp();
    if (!assets.sprite_info(assets.sprite("spr_tile"))) GTEST_SKIP() << "the assets are not built";
  }
  // The game started on a display of this shape, drawn by both backends.
  void open(Size display = Size{1920, 1080}) {
    tracked = std::make_unique<SdlBackend>(assets, SdlBackend::Mode::offscreen, display, false);
    whole = std::make_unique<SdlBackend>(assets, SdlBackend::Mode::offscreen, display, false);
    whole->set_damage_tracking(false);
    engine = std::make_unique<Engine>(assets, *tracked, *tracked, 1);
    global() = global_state{};
    engine->set_background(rgb(0xF8EDE3));
    register_screens(*engine);
    engine->create<controller_MAIN>(0, 0, 0);
    engine->start("intro");
  }

  // Frames stepped and drawn by both, the tracked one every frame as a window does.
  void frames(int n, const std::function<void(int)>& input = [](int) {}) {
    for (int k = 0; k < n; ++k) {
      input(k);
      const DrawList& list = engine->step();
      // The engine sizes its own renderer's canvas; the other follows it.
      whole->set_canvas_size(static_cast<int>(global().display_width), static_cast<int>(global().display_height));
      tracked->render(list);
      whole->render(list);
    }
  }
  // A finger drags the list from x0 to x1 (at height y) over `steps` frames and lets go.
  void drag(float x0, float x1, int steps, float y = 600) { drag_along(Vec2{x0, y}, Vec2{x1, y}, steps); }
  void drag_along(Vec2 from, Vec2 to, int steps) {
    frames(steps + 2, [&](int k) {
      float t = static_cast<float>(std::min(k, steps)) / static_cast<float>(steps);
      float x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
      if (k == 0) engine->push_input({InputKind::press, x, y});
      else if (k == steps + 1) engine->push_input({InputKind::release, x, y});
      else engine->push_input({InputKind::move, x, y});
    });
  }
  void expect_same_canvas(const std::string& when) {
    test_support::TempDir dir;
    std::string a = (dir.path() / "tracked.png").string(), b = (dir.path() / "whole.png").string();
    ASSERT_TRUE(tracked->screenshot(a));
    ASSERT_TRUE(whole->screenshot(b));
    SDL_Surface* pa = IMG_Load(a.c_str());
    SDL_Surface* pb = IMG_Load(b.c_str());
    ASSERT_TRUE(pa && pb);
    ASSERT_EQ(pa->h * pa->pitch, pb->h * pb->pitch);
    EXPECT_EQ(0, std::memcmp(pa->pixels, pb->pixels, static_cast<std::size_t>(pa->h * pa->pitch))) << when;
    SDL_FreeSurface(pa);
    SDL_FreeSurface(pb);
  }

  std::unique_ptr<SdlBackend> tracked, whole;
  std::unique_ptr<Engine> engine;
};

TEST_F(ListScrollDrawing, TheExerciseListDriftingAndDraggedLooksAsIfDrawnWholeAndCopiesNothingAnew) {
  open();
  engine->goto_screen("procvicovani_seznam");
  frames(240);  // the fade in, and the drift's first steps
  long scrolled = tracked->scrolled_frames;
  frames(60);
  EXPECT_GE(tracked->scrolled_frames - scrolled, 15) << "a drift step moves the pixels";
  expect_same_canvas("drifting");

  // Each way once, so every picture a drag shows (the pressed tile faded too) is made.
  drag(1400, 700, 40);
  drag(700, 1400, 40);
  frames(30);
  expect_same_canvas("after the first drags");
  long made = tracked->variants_made;
  scrolled = tracked->scrolled_frames;
  for (int k = 0; k < 3; ++k) {
    drag(1400, 600, 30);
    expect_same_canvas("dragged left");
    drag(600, 1400, 30);
    frames(20);  // the glide
    expect_same_canvas("dragged back");
  }
  EXPECT_GE(tracked->scrolled_frames - scrolled, 100);
  EXPECT_EQ(tracked->variants_made, made) << "moving a picture makes no new copy of it";
}

TEST_F(ListScrollDrawing, TheRecordBookDriftingLooksAsIfDrawnWhole) {
  open();
  engine->goto_screen("procvicovani_seznam_zakovska");
  frames(240);
  long scrolled = tracked->scrolled_frames;
  for (int k = 0; k < 4; ++k) {
    frames(45);
    expect_same_canvas("drifting, check " + std::to_string(k));
  }
  EXPECT_GE(tracked->scrolled_frames - scrolled, 50);
}

// At 4:3 the list is a band across a taller canvas: the layer holds the rows of the
// tiles and of the title over them, not the plain background between and below.
TEST_F(ListScrollDrawing, AListInABandHoldsOnlyItsRowsAndLooksAsIfDrawnWhole) {
  open(Size{1440, 1080});
  engine->goto_screen("procvicovani_seznam");
  frames(240);
  drag(1400, 700, 40);
  const int height = static_cast<int>(global().display_height);
  EXPECT_GT(tracked->layer_rows(), 0);
  EXPECT_LT(tracked->layer_rows(), height * 4 / 5) << "of " << height << " rows";
  expect_same_canvas("dragged");
  drag(600, 1400, 30);
  frames(20);
  expect_same_canvas("dragged back");
  long scrolled = tracked->scrolled_frames;
  frames(200);  // the drift comes back two seconds after a drag
  EXPECT_GE(tracked->scrolled_frames - scrolled, 15);
  expect_same_canvas("drifting");
}

// A page that moves up and down (the about page) has every row held, its pixels
// moving with it.
TEST_F(ListScrollDrawing, APageMovedUpAndDownLooksAsIfDrawnWhole) {
  open();
  engine->goto_screen("plus");
  frames(120);
  drag_along(Vec2{960, 900}, Vec2{960, 500}, 30);
  expect_same_canvas("dragged up");
  EXPECT_EQ(tracked->layer_rows(), static_cast<int>(global().display_height));
  long scrolled = tracked->scrolled_frames;
  drag_along(Vec2{960, 500}, Vec2{960, 800}, 30);
  frames(20);
  EXPECT_GE(tracked->scrolled_frames - scrolled, 15);
  expect_same_canvas("dragged down");
}

}  // namespace
