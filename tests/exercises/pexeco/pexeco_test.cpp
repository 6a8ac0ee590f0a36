// Exercise 10: nine letters twice, two cards up at most, the 80 frames before judging,
// pairs leaving and the rest turning back, and the progress that frees the continue
// button with the ninth pair and not before.
#include <gtest/gtest.h>

#include <map>

#include "core/global_state.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "exercises/pexeco/pexeso.h"
#include "language/letters.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;
using test_support::GameWorld;
using test_support::plays;

namespace {

// One generator runs through all 200 deals, so each round checks a different shuffle. Nine
// distinct keys with a count of two each also fix the deal at 18 cards.
TEST(PexesoDeal, NineDifferentBaseLettersEachOnTwoCards) {
  Random r(9);
  for (int k = 0; k < 200; ++k) {
    std::map<std::string, int> count;
    for (const auto& l : controller_pexeco::deal(r)) ++count[l];
    ASSERT_EQ(count.size(), 9u);
    for (const auto& [letter, n] : count) {
      EXPECT_EQ(n, 2) << letter;
      EXPECT_GE(syntetizator_char(letter), 0);
      EXPECT_LE(syntetizator_char(letter), 25);
    }
  }
}

struct MemoryTest : ::testing::Test {
  GameWorld game;
  void SetUp() override { game.open_exercise(10); }
  // Asked for afresh at every use, because matched cards leave the screen and a list kept from
  // before would still point to them.
  std::vector<pexeso*> cards() { return game.eng().each<pexeso>(); }
  // With `same` true this finds the card's partner, with false the first card of another letter.
  // It gives nullptr when there is none, as for a different letter once a single pair is left; the
  // callers use the result unchecked.
  pexeso* other_with(const pexeso* card, bool same) {
    for (auto* c : cards())
      if (c != card && (c->pexeso_id == card->pexeso_id) == same) return c;
    return nullptr;
  }
  void turn(const pexeso* card) { game.world.tap(card->x, card->y); }
  button_preskocit_dalsi& next() { return *game.eng().first<button_preskocit_dalsi>(); }
  // Finds the pair of the first card left and turns both; the judging follows.
  void find_a_pair() {
    auto* a = cards()[0];
    auto* b = other_with(a, true);
    turn(a);
    turn(b);
    // Waits out both delays and ten frames more, so the next call finds no cards still up or
    // locked.
    game.world.step(controller_pexeco::judge_delay + controller_pexeco::turn_back_delay + 10);
  }
};

TEST_F(MemoryTest, EighteenCardsInThreeRowsTheirTouchAreasApart) {
  ASSERT_EQ(cards().size(), 18u);
  for (auto* a : cards())
    for (auto* b : cards())
      if (a != b) {
        EXPECT_FALSE(Engine::overlaps(*a, *b));
      }
  EXPECT_TRUE(next().button_lock);
  EXPECT_TRUE(next().button_timeline_enable);
}

TEST_F(MemoryTest, TwoCardsUpLockTheRestForEightyFramesThenAWrongPairTurnsBack) {
  auto* a = cards()[0];
  auto* b = other_with(a, false);
  // The partner of `a`, so the third tap below would complete a real pair if the lock let it
  // through.
  auto* c = other_with(a, true);
  turn(a);
  turn(a);  // already up: nothing
  EXPECT_EQ(game.eng().first<controller_pexeco>()->pex_counter, 1);
  game.world.step(5);
  EXPECT_EQ(plays(game.eng(), "ltr_" + v2ss(a->pexeso_id)), 1);
  turn(b);
  turn(c);  // a third card while two are up: stays down
  EXPECT_FALSE(c->pexeso_activated);
  // Stops ten frames short of the delay, where no verdict may have sounded yet; the ten frames
  // after the checks bring it.
  game.world.step(controller_pexeco::judge_delay - 10);
  EXPECT_TRUE(a->pexeso_activated && b->pexeso_activated);
  EXPECT_EQ(plays(game.eng(), "false"), 0);
  game.world.step(10);
  EXPECT_EQ(plays(game.eng(), "false"), 1);
  EXPECT_EQ(cards().size(), 18u);
  game.world.step(controller_pexeco::turn_back_delay);
  EXPECT_FALSE(a->pexeso_activated || b->pexeso_activated || a->pexeso_lock);
  EXPECT_EQ(next().button_timeline, 0);
}

TEST_F(MemoryTest, EightPairsLeaveTheButtonLockedTheNinthFreesItAndItsPressEarnsTheStar) {
  test_support::LogCapture log;
  for (int pair = 0; pair < 8; ++pair) find_a_pair();
  EXPECT_EQ(cards().size(), 2u);
  EXPECT_EQ(log.count_containing({"BINGO"}), 8u);
  game.world.step(60);
  EXPECT_TRUE(next().button_lock);
  // Each pair adds 200/17, about 11.76, so eight give about 94.1. Nine would give about 105.9, but
  // the button is expected to stand at exactly 100.
  EXPECT_NEAR(next().button_timeline, 8 * 200.0 / 17, 1e-3);
  next().on_release();  // pressed while locked: nothing
  game.world.step(1);
  EXPECT_EQ(global().stars[0], 0);
  find_a_pair();
  game.world.step(60);
  EXPECT_EQ(cards().size(), 0u);
  EXPECT_FALSE(next().button_lock);
  EXPECT_EQ(next().button_timeline, 100);
  EXPECT_EQ(global().stars[0], 0);  // only the child's press reports
  game.world.tap(next().x, next().y);
  game.world.step(2);
  EXPECT_EQ(global().stars[0], 1);
}

TEST_F(MemoryTest, WithTheSoundSwitchOffTheLettersAreStillSaidButNotTheVerdict) {
  global().set_volume = 0;
  // The clip name is taken before the pair is found, since afterwards the first card left is a
  // different one.
  const std::string clip = "ltr_" + v2ss(cards()[0]->pexeso_id);
  find_a_pair();
  EXPECT_EQ(plays(game.eng(), "true"), 0);
  EXPECT_EQ(cards().size(), 16u);
  // Two plays, one for each card of the pair as it is turned.
  EXPECT_EQ(plays(game.eng(), clip), 2);
}

}  // namespace
