// Exercise 4: a picture word behind the curtain, composed in its order; the curtain
// opens once the word is whole, and a two-word name can be finished too.
#include <gtest/gtest.h>

#include "exercises/button_preskocit.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"
#include "exercises/skladani_pismenek_opona/pismenko_opona.h"
#include "tests/support/game_world.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Every opening builds a new controller, so `ex` is valid only until the next one and has to be
// fetched again after a restart.
struct CurtainTest : ::testing::Test {
  GameWorld game;
  controller_skladani_pismenek_opona* ex = nullptr;
  void open() {
    game.open_exercise(4);
    ex = game.eng().first<controller_skladani_pismenek_opona>();
    ASSERT_NE(ex, nullptr);
  }
  // Opens tasks until one shows the word.
  void open_word(const std::string& word) {
    // The word is drawn at random, so seeds 1 to 2999 are tried until it comes up. The comparison
    // uses exercise_last_exer, which keeps the word as listed: "Růže" is found there even when
    // exercise_text reads "RŮŽE".
    for (std::uint64_t seed = 1; seed < 3000; ++seed) {
      game.eng().fix_seed(seed);
      open();
      if (global().exercise_last_exer == word) return;
    }
    FAIL() << word << " never came";
  }
  pismenko_opona* letter(const std::string& ch) {
    for (auto* l : game.eng().each<pismenko_opona>())
      if (l->exercise_text == ch) return l;
    return nullptr;
  }
  // Places the word's letters in order, all but the last `leave`.
  void compose(std::size_t leave = 0) {
    // Written as k + leave because size - leave would wrap round for an unsigned size smaller than
    // `leave`. With three places and leave = 1, k takes 0 and 1.
    for (std::size_t k = 0; k + leave < ex->exercise_text_ar.size(); ++k) {
      // Places already filled are passed over. This lets compose() finish what compose(1) began,
      // and steps over a space, for which no letter exists.
      if (!ex->exercise_text_fill_ar[k].empty()) continue;
      pismenko_opona* l = letter(ex->exercise_text_ar[k]);
      ASSERT_NE(l, nullptr) << ex->exercise_text_ar[k];
      game.world.drag(l->x, l->y, 960, 200, 5);
      // The drop is judged in the frame after the release, so it must run before the next letter
      // is dragged.
      game.world.step(1);
    }
  }
};

TEST_F(CurtainTest, TheWordNeverRepeatsTheLastTasksAndItsLettersLieAtScatterPositions) {
  open();
  std::string last = ex->exercise_text;
  for (std::uint64_t seed = 2; seed < 40; ++seed) {
    // The seed is set before the restart, since the restart draws the new word and the scatter
    // positions.
    game.eng().fix_seed(seed);
    global().stars.assign(5, 0);
    game.eng().restart_screen();
    game.world.step(1);
    ex = game.eng().first<controller_skladani_pismenek_opona>();
    EXPECT_NE(ex->exercise_text, last);
    last = ex->exercise_text;
    const float cx = global().display_width / 2, cy = global().display_height / 2;
    for (auto* l : game.eng().each<pismenko_opona>()) {
      const float dx = std::abs(l->x - cx), dy = l->y - cy;
      // Letters lie on both sides of the centre and always below it. On a 1920 by 1080 display
      // that means x 160, 330, 510, 1410, 1590 or 1760 and y 560, 710 or 860.
      EXPECT_TRUE((dx == 800 || dx == 450 || dx == 630) && (dy == 20 || dy == 320 || dy == 170)) << dx << " " << dy;
    }
  }
}

TEST_F(CurtainTest, TheCurtainOpensOnlyWhenTheLastLetterIsPlacedAndTheStarFollows) {
  open();
  auto* host = game.eng().first<controller_procvicovani_playroom>();
  compose(1);
  // Far longer than the 5 frames that are enough further down, so a curtain still shut here is not
  // just a check that has yet to run.
  game.world.step(30);
  EXPECT_FALSE(ex->exercise_complete);
  EXPECT_EQ(ex->curtain_alpha, 0);
  compose();
  game.world.step(5);
  EXPECT_TRUE(ex->exercise_complete);
  EXPECT_TRUE(game.eng().first<button_preskocit>()->button_lock);
  EXPECT_EQ(game.eng().first<button_zpet>()->alpha, 0.3f);
  EXPECT_GT(host->timer_left(controller_procvicovani_playroom::timer_task_solved), 150);
  game.world.step(20);
  EXPECT_EQ(ex->curtain_alpha, 1);
  // With the 5 and 20 before, this is 165 frames after the last letter, past the solved timer,
  // which still had more than 150 left after the first 5.
  game.world.step(140);
  EXPECT_EQ(global().stars[0], 1);
}

TEST_F(CurtainTest, ATwoWordNameIsFinishedWithoutDraggingItsSpace) {
  open_word("Hot dog");
  // Seven characters give six letters. The place of the space counts as filled from the start, or
  // compose would look for a " " letter and fail.
  EXPECT_EQ(game.eng().count<pismenko_opona>(), 6);  // no invisible letter for the space
  compose();
  game.world.step(5);
  EXPECT_TRUE(ex->exercise_complete);
}

TEST_F(CurtainTest, WithCapitalsOnlyEveryLetterIsACapitalAccentsIncluded) {
  // Must be set before the word is opened, because the capitals are made when the task is built.
  global().param_only_big_letters = 1;
  open_word("Růže");
  EXPECT_EQ(ex->exercise_text, "RŮŽE");
  EXPECT_NE(letter("Ů"), nullptr);
}

}  // namespace
