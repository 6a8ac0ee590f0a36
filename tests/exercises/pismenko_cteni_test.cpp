// The readable letter tile: a fade from below zero, only a press begun and ended on it
// speaks, a 60-frame magenta rest, silent punctuation, and "ch" as one tile.
#include <gtest/gtest.h>

#include "core/global_state.h"
#include "engine/headless/test_backend.h"
#include "exercises/items/pismenko_cteni.h"

using namespace engine;

namespace {

struct TileTest : ::testing::Test {
  TestWorld world{1, true};
  void SetUp() override {
    global() = global_state{};
    world.engine.define_screen("blank", [](Engine&) {});
    world.engine.start("blank");
    world.step(1);
  }
  // A tile as the readers make one: created, then its fields set.
  pismenko_cteni* tile(const std::string& text, float x, float y) {
    auto* t = world.engine.create<pismenko_cteni>(x, y, -110);
    t->exercise_text = text;
    return t;
  }
  int plays(const std::string& clip) {
    int n = 0;
    for (auto& p : world.engine.audio().started()) n += p.name == clip;
    return n;
  }
  const DrawCmd* drawn(const std::string& text) const { return world.text(text); }
};

TEST_F(TileTest, ItStaysUnseenForTenFramesAndIsOpaqueAfterThirty) {
  auto* t = tile("a", 400, 300);
  world.step(10);
  EXPECT_LE(t->alpha, 0.001f);
  EXPECT_EQ(drawn("a"), nullptr);
  world.step(1);
  EXPECT_NE(drawn("a"), nullptr);
  world.step(19);
  EXPECT_FLOAT_EQ(t->alpha, 1);
  t->fade_state = 1;
  world.step(25);
  EXPECT_FLOAT_EQ(t->alpha, 0);
  EXPECT_EQ(drawn("a"), nullptr);
}

TEST_F(TileTest, OnlyAPressBegunAndEndedOnItSpeaksItsSoundThenItRestsInMagenta) {
  auto* b = tile("b", 400, 300);
  world.step(30);
  // The box: the text's size in the tile font, its top-left corner at the position.
  ASSERT_TRUE(b->measured());
  EXPECT_GT(b->box_width(), 0);
  float cx = 400 + b->box_width() / 2, cy = 300 + b->box_height() / 2;
  world.press(cx, cy);  // released outside
  world.move(50, 50);
  world.release(50, 50);
  world.press(50, 50);  // begun outside
  world.move(cx, cy);
  world.release(cx, cy);
  EXPECT_EQ(plays("hlaska_b"), 0);
  world.tap(cx, cy);
  EXPECT_EQ(plays("hlaska_b"), 1);
  EXPECT_EQ(plays("ltr_b"), 0);  // a reader's letter says its sound, not its name
  EXPECT_FALSE(b->sound_enable);
  EXPECT_EQ(drawn("b")->colour.r, 255);
  EXPECT_EQ(drawn("b")->colour.g, 0);
  world.tap(cx, cy);  // resting: ignored
  EXPECT_EQ(plays("hlaska_b"), 1);
  world.step(60);
  EXPECT_TRUE(b->sound_enable);
  EXPECT_EQ(drawn("b")->colour.r, 0);
  world.tap(cx, cy);
  EXPECT_EQ(plays("hlaska_b"), 2);

  b->speak_sound = false;  // a creator that names letters
  world.step(60);
  world.tap(cx, cy);
  EXPECT_EQ(plays("ltr_b"), 1);
}

TEST_F(TileTest, AnotherTileCutsTheFirstOffAndLockedOrPunctuationTilesStayQuiet) {
  auto* a = tile("a", 300, 300);
  auto* m = tile("M", 700, 300);
  auto* dot = tile(".", 1100, 300);
  world.step(30);
  auto centre = [](pismenko_cteni* t) { return std::pair{t->x + t->box_width() / 2, t->y + t->box_height() / 2}; };
  auto [ax, ay] = centre(a);
  auto [mx, my] = centre(m);
  auto [dx, dy] = centre(dot);
  world.tap(ax, ay);
  EXPECT_TRUE(world.engine.audio().is_playing("hlaska_a"));
  world.tap(mx, my);
  EXPECT_FALSE(world.engine.audio().is_playing("hlaska_a"));
  EXPECT_TRUE(world.engine.audio().is_playing("hlaska_m"));
  world.tap(dx, dy);
  EXPECT_TRUE(dot->sound_enable);  // no rest, no colour
  EXPECT_EQ(world.engine.audio().started().size(), 2u);

  world.step(60);
  world.press(ax, ay);  // pressed, then locked before the release
  a->lock = true;
  world.release(ax, ay);
  world.tap(ax, ay);
  EXPECT_EQ(plays("hlaska_a"), 1);
  EXPECT_TRUE(a->sound_enable);
}

TEST_F(TileTest, TheDigraphIsTwoGlyphsChJumpApartAndBothAnswerATap) {
  auto* ch = tile("Ch", 400, 300);
  ch->ch_jump = 85;
  world.step(30);
  const DrawCmd* c = drawn("C");
  const DrawCmd* h = drawn("h");
  ASSERT_NE(c, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_FLOAT_EQ(h->x - c->x, 85);
  EXPECT_FLOAT_EQ(c->x, 400 + ch->box_width() / 2 - 85.0f / 2 + 5);
  world.tap(h->x + 10, h->y);  // the far side of the h, past the text's own box
  EXPECT_EQ(plays("hlaska_ch"), 1);
}

}  // namespace
