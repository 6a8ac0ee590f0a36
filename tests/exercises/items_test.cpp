// The answer items: one answer each, only for a press begun on them; balloons; and the
// balloon exercise's launcher.
#include <gtest/gtest.h>

#include <set>

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;
using test_support::plays;

namespace {

struct ItemsTest : ::testing::Test {
  GameWorld game;
  button_preskocit_dalsi* next = nullptr;
  void SetUp() override {
    game.open_exercise(2);  // a continue button, and no exercise items of its own yet
    next = game.eng().first<button_preskocit_dalsi>();
    next->button_lock = true;
    next->alpha = 0.3f;
  }
};

TEST_F(ItemsTest, ACardAnswersOnceAndOnlyForAPressBegunOnIt) {
  auto* card = game.eng().create<usp_interactiver>(800, 600, 0);
  card->int_interactive = true;
  card->int_true = true;
  card->int_text_main = "A";
  game.world.press(100, 900);  // begun elsewhere
  game.world.move(800, 600);
  game.world.release(800, 600);
  EXPECT_FALSE(card->int_lock);
  game.world.press(800, 600);  // begun on it, dragged off, released elsewhere
  game.world.move(100, 900);
  game.world.release(100, 900);
  EXPECT_FALSE(card->int_lock);
  game.world.tap(800, 600);
  EXPECT_TRUE(card->int_lock);
  EXPECT_FALSE(next->button_lock);  // a right card frees the continue button
  EXPECT_EQ(plays(game.eng(), "true"), 1);
  game.world.tap(800, 600);
  EXPECT_EQ(plays(game.eng(), "true"), 1);
  EXPECT_EQ(game.eng().count<Sequence>(), 2);  // its feedback, and the hand at the freed button
}

TEST_F(ItemsTest, AWrongCardOnlyCostsItselfAndACardSwellsAndSpeaksAtItsFirstPromptOnly) {
  auto* wrong = game.eng().create<usp_interactiver>(800, 600, 0);
  wrong->int_interactive = true;
  game.world.tap(800, 600);
  EXPECT_TRUE(next->button_lock);
  EXPECT_EQ(plays(game.eng(), "false"), 1);

  auto* picture = game.eng().create<usp_interactiver>(400, 600, 0);
  picture->int_sounder = game.world.assets.sound("word_auto");
  picture->set_timer(usp_interactiver::timer_prompt, 1);
  game.world.step(60);
  EXPECT_GT(picture->scale_x, 1.3f);
  game.world.step(150);
  EXPECT_NEAR(picture->scale_x, 1, 0.01f);
  picture->set_timer(usp_interactiver::timer_prompt, 1);
  game.world.step(60);
  EXPECT_NEAR(picture->scale_x, 1, 0.01f);  // a later prompt does nothing
  EXPECT_EQ(plays(game.eng(), "word_auto"), 1);
}

TEST_F(ItemsTest, ARightTileIsOneProgressStepAndItemsWithoutAContinueButtonSignalNothing) {
  next->start_progress(50);
  auto* a = game.eng().create<usp_interactiver_p>(700, 600, 0);
  auto* b = game.eng().create<usp_interactiver_p>(800, 600, 0);
  for (auto* t : {a, b}) t->int_interactive = true, t->int_true = true, t->int_text_main = "M";
  game.world.tap(700, 600);
  game.world.tap(800, 600);
  game.world.step(80);
  EXPECT_FLOAT_EQ(next->button_timeline, 100);
  EXPECT_TRUE(next->button_lock);  // exactly 100 is not past it

  next->destroy();
  auto* c = game.eng().create<usp_interactiver_p>(900, 600, 0);
  c->int_interactive = true, c->int_true = true;
  auto* card = game.eng().create<usp_interactiver>(400, 300, 0);
  card->int_interactive = true, card->int_true = true;
  game.world.tap(900, 600);
  game.world.tap(400, 300);
  EXPECT_TRUE(c->int_lock);
  EXPECT_TRUE(card->int_lock);
}

TEST_F(ItemsTest, AWrongBalloonTurnsDarkRedAndIsSpentARightOneBursts) {
  auto* wrong = game.eng().create<usp_interactiver_b>(1500, 900, -10);
  wrong->bl_text = "B";
  game.world.press(1500, 899);
  game.world.release(1500, 898);
  EXPECT_EQ(wrong->tint, rgb(0x800000));
  game.world.tap(wrong->x, wrong->y);
  EXPECT_EQ(plays(game.eng(), "false"), 1);
  EXPECT_TRUE(wrong->alive());

  next->start_progress(35);
  auto* right = game.eng().create<usp_interactiver_b>(1000, 900, -10);
  right->bl_true = true;
  InstanceId right_id = right->id();
  game.world.press(1000, 899);
  EXPECT_EQ(game.eng().find(right_id), nullptr);  // burst and gone
  game.world.step(1);
  EXPECT_FLOAT_EQ(next->button_timeline, 35);
}

TEST_F(ItemsTest, ABalloonRisesSwaysThenFadesAway) {
  auto* b = game.eng().create<usp_interactiver_b>(1500, 1160, -10);
  game.world.step(700);
  EXPECT_TRUE(b->alive());
  EXPECT_NE(b->x, 1500);  // it swayed
  game.world.step(320);
  EXPECT_EQ(game.eng().count<usp_interactiver_b>(), 0);
}

struct BalloonsTest : ::testing::Test {
  GameWorld game;
  void open() {
    game.open_exercise(6, {.frames = 1});
  }
};

TEST_F(BalloonsTest, TheFirstBalloonIsWrongAndNoTwoInARowCarryTheSameLetter) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    game.eng().fix_seed(seed);
    open();
    auto* ex = game.eng().first<controller_pismenkove_balonky>();
    ASSERT_NE(ex, nullptr);
    std::string sought = ex->exercise_text, last;
    int launched = 0;
    std::set<InstanceId> seen;
    for (int frame = 0; frame < 300 * 8 + 2; ++frame) {
      game.world.step();
      for (auto* b : game.eng().each<usp_interactiver_b>()) {
        if (!seen.insert(b->id()).second) continue;  // only the balloon launched this frame
        if (launched == 0) {
          EXPECT_FALSE(b->bl_true) << seed;
        }
        EXPECT_NE(b->bl_text, last) << seed;
        EXPECT_EQ(b->bl_true, b->bl_text == sought);
        last = b->bl_text;
        ++launched;
      }
    }
    EXPECT_EQ(launched, 9) << seed;
  }
}

TEST_F(BalloonsTest, TheThirdRightBalloonUnlocksTheContinueButtonAt105) {
  open();
  auto* next = game.eng().first<button_preskocit_dalsi>();
  ASSERT_TRUE(next->button_timeline_enable);
  int popped = 0;
  for (int frame = 0; frame < 4000 && popped < 3; ++frame) {
    game.world.step();
    for (auto* b : game.eng().each<usp_interactiver_b>())
      if (b->bl_true && !b->lock && b->y < 1000) {
        float bx = b->x, by = b->y;  // the balloon is gone after the press
        game.world.press(bx, by);
        game.world.release(bx, by);
        ++popped;
        break;
      }
    if (popped == 2) {
      game.world.step(80);
      EXPECT_FLOAT_EQ(next->button_timeline, 70);
      EXPECT_TRUE(next->button_lock);
      popped = 2;
    }
  }
  ASSERT_EQ(popped, 3);
  game.world.step(80);
  EXPECT_FALSE(next->button_lock);
  EXPECT_FLOAT_EQ(next->button_timeline, 100);  // passed 100 (at 105), then held
}

}  // namespace
