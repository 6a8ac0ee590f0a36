// Exercise 1: letters dragged into the word strictly from left to right, a rejected
// letter jumping back, the one report when the word is complete, and the draggable
// letter's own rules (the topmost only, one at a time, nothing during a fade).
#include <gtest/gtest.h>

#include "core/controller_MAIN.h"
#include "core/shared_ops.h"
#include "exercises/button_preskocit.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/items/pismenko.h"
#include "exercises/skladani_pismenek/controller_skladani_pismenek.h"
#include "tests/support/game_world.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;
using test_support::plays;

namespace {

struct ComposingTest : ::testing::Test {
  GameWorld game;
  controller_skladani_pismenek* ex = nullptr;
  void open(std::vector<std::string> words, int big = 1, std::vector<int> stars = std::vector<int>(5, 0)) {
    global().words = std::move(words);
    global().param_vp = 1;
    global().param_dia = 0;
    global().param_only_big_letters = big;
    game.open_exercise(1, {.stars = std::move(stars)});
    ex = game.eng().first<controller_skladani_pismenek>();
    ASSERT_NE(ex, nullptr);
  }
  pismenko* letter(const std::string& ch) {
    for (auto* l : game.eng().each<pismenko>())
      if (l->exercise_text == ch) return l;
    return nullptr;
  }
  // Drags the letter to a point and runs the frame of its drop check.
  void drop(pismenko* l, float x = 300, float y = 700) {
    ASSERT_NE(l, nullptr);
    game.world.drag(l->x, l->y, x, y, 6);
    game.world.step(1);
  }
};

TEST_F(ComposingTest, LettersFillTheWordOnlyFromLeftToRightAndARejectedOneJumpsBackHome) {
  open({"pes"});
  EXPECT_EQ(ex->exercise_text, "PES");
  ASSERT_EQ(game.eng().count<pismenko>(), 3);
  pismenko* s = letter("S");
  const float home_x = s->start_x, home_y = s->start_y;
  drop(s);  // too early
  EXPECT_EQ(s->x, home_x);
  EXPECT_EQ(s->y, home_y);
  EXPECT_FALSE(s->exercise_hodl);
  EXPECT_EQ(plays(game.eng(), "false"), 1);
  EXPECT_EQ(ex->exercise_text_fill_ar, (std::vector<std::string>{"", "", ""}));
  drop(letter("P"), 1500, 300);  // anywhere on the screen: the panel is no target
  EXPECT_EQ(ex->exercise_text_fill_ar, (std::vector<std::string>{"P", "", ""}));
  EXPECT_EQ(letter("P"), nullptr);
  EXPECT_EQ(plays(game.eng(), "true"), 1);
  drop(letter("E"));
  drop(letter("S"));
  EXPECT_EQ(ex->exercise_text_fill_ar, (std::vector<std::string>{"P", "E", "S"}));
}

TEST_F(ComposingTest, ACapitalAndTheSameSmallLetterAreDifferentAndEqualLettersServeAlike) {
  open({"anna"}, 0);
  EXPECT_EQ(ex->exercise_text, "Anna");
  drop(letter("a"));  // the small a first: it is not the capital
  EXPECT_EQ(ex->exercise_text_fill_ar[0], "");
  drop(letter("A"));
  drop(letter("n"));
  drop(letter("n"));
  drop(letter("a"));
  EXPECT_EQ(ex->exercise_text_fill_ar, (std::vector<std::string>{"A", "n", "n", "a"}));
}

TEST_F(ComposingTest, TheCompleteWordIsReportedOnceAndTheHostsStarFollows) {
  open({"les"});
  auto* host = game.eng().first<controller_procvicovani_playroom>();
  drop(letter("L"));
  drop(letter("E"));
  drop(letter("S"));
  game.world.step(5);  // the completion check looks every 5 frames
  EXPECT_GT(host->timer_left(controller_procvicovani_playroom::timer_task_solved), 50);
  EXPECT_TRUE(game.eng().first<button_preskocit>()->button_lock);
  EXPECT_EQ(game.eng().first<button_preskocit>()->alpha, 0.3f);
  EXPECT_TRUE(game.eng().first<button_zpet>()->button_lock);
  game.world.step(61);
  EXPECT_EQ(global().stars, (std::vector<int>{1, 0, 0, 0, 0}));
  game.world.step(200);
  EXPECT_EQ(global().stars, (std::vector<int>{1, 0, 0, 0, 0}));  // once
}

TEST_F(ComposingTest, ASpaceInsideAWordIsNoLetterToFindAndTheWordCanBeFinished) {
  open({"hot dog"});
  EXPECT_EQ(game.eng().count<pismenko>(), 6);
  EXPECT_EQ(letter(" "), nullptr);
  for (const char* ch : {"H", "O", "T", "D", "O", "G"}) drop(letter(ch));
  game.world.step(5);
  EXPECT_TRUE(ex->word_complete());
  EXPECT_EQ(game.eng().count<pismenko>(), 0);
}

TEST_F(ComposingTest, AnEmptyWordGivesNoLettersNoStarAndLeavesTheSkipButton) {
  open({});
  EXPECT_EQ(game.eng().count<pismenko>(), 0);
  game.world.step(300);
  EXPECT_EQ(global().stars, (std::vector<int>{0, 0, 0, 0, 0}));
  ASSERT_NE(game.eng().first<button_preskocit>(), nullptr);
  EXPECT_FALSE(game.eng().first<button_preskocit>()->button_lock);
}

TEST_F(ComposingTest, APressPicksUpOnlyTheTopmostLetterAndOnlyOneAtATime) {
  open({"pes"});
  pismenko* p = letter("P");
  pismenko* e = letter("E");
  e->x = p->x + 20;  // two letters lying over each other
  e->y = p->y;
  game.world.press(p->x + 10, p->y);
  EXPECT_EQ(static_cast<int>(p->exercise_hodl) + static_cast<int>(e->exercise_hodl), 1);
  EXPECT_TRUE(e->exercise_hodl);  // created later, lying on top
  game.world.move(900, 500);
  EXPECT_EQ(e->x, 900);
  EXPECT_NE(p->x, 900);
  game.world.release(900, 500);
  game.world.step(1);
  EXPECT_EQ(plays(game.eng(), "false"), 1);  // the letter that reported is the one judged
}

TEST_F(ComposingTest, NoLetterIsPickedUpWhileTheScreenFades) {
  open({"pes"});
  start_fade(game.eng());
  game.world.step(2);
  pismenko* p = letter("P");
  game.world.drag(p->x, p->y, 500, 500, 4);
  game.world.step(1);
  EXPECT_FALSE(p->exercise_hodl);
  EXPECT_EQ(ex->exercise_text_fill_ar[0], "");
}

TEST_F(ComposingTest, ALetterLetGoWhileTheScreenFadesFillsNothing) {
  open({"pes"});
  pismenko* p = letter("P");
  game.world.press(p->x, p->y);
  ASSERT_TRUE(p->exercise_hodl);
  start_fade(game.eng());  // the Back key, say, while the finger holds it
  game.world.step(2);
  game.world.release(900, 300);
  game.world.step(1);
  EXPECT_EQ(ex->exercise_text_fill_ar[0], "");
  EXPECT_EQ(p->x, p->start_x);
  EXPECT_FALSE(p->exercise_hodl);
}

TEST_F(ComposingTest, SkippingLocksTheLettersAndTheLastTaskLeavesNothingOnTheResultPanel) {
  open({"pes", "les"}, 1, {1, 1, 1, 1, 0});
  auto* skip = game.eng().first<button_preskocit>();
  game.world.tap(skip->x, skip->y);
  game.world.step(50);
  for (auto* l : game.eng().each<pismenko>()) EXPECT_TRUE(l->lock);
  game.world.step(5);
  ASSERT_TRUE(game.eng().first<controller_procvicovani_playroom>()->playroom_win);
  EXPECT_EQ(game.eng().count<pismenko>(), 0);
  game.world.step(1);
  EXPECT_EQ(game.world.text(ex->exercise_text_ar[0]), nullptr);  // no word panel under the result
}

}  // namespace
