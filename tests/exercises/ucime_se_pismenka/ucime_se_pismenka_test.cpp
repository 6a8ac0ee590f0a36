// Exercise 3: the stage follows the star row, and each stage's own rules.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/writing_kit/ai_painter.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct LearningTest : ::testing::Test {
  GameWorld game;
  controller_ucime_se_pismenka* ex = nullptr;
  // The letter is an index from A = 0, so 12 is M. The stars choose the stage, and three frames
  // run before the controller is fetched.
  void open(std::vector<int> stars, int letter = 12) {  // M
    global().param_ltr = letter;
    game.open_exercise(3, {.stars = std::move(stars), .frames = 3});
    ex = game.eng().first<controller_ucime_se_pismenka>();
    ASSERT_NE(ex, nullptr);
  }
};

TEST_F(LearningTest, TheStageIsTheNumberOfEarnedStars) {
  open({1, 1, 0, 0, 0});
  // Two ones in the row give stage 2, counted from zero. Each later open replaces the screen, so
  // the counts below belong to the latest one only.
  EXPECT_EQ(ex->exercise_stage, 2);
  EXPECT_EQ(ex->exercise_letter, "M");
  EXPECT_EQ(game.eng().count<usp_interactiver>(), 3);
  open({0, 0, 0, 0, 0});
  EXPECT_EQ(game.eng().count<usp_interactiver>(), 2);  // the two picture cards
  EXPECT_NE(game.world.text("Toto je písmenko"), nullptr);
  open({1, 0, 0, 0, 0});
  EXPECT_EQ(game.eng().count<ai_painter>(), 1);
  EXPECT_EQ(game.eng().first<button_preskocit_dalsi>()->button_text, "Zkontrolovat");
  open({1, 1, 0, 0, 0});
  game.world.step();
  EXPECT_NE(game.world.text("Najdi písmenko"), nullptr);
}

// Q, W, X and Y begin no word a five-year-old knows: the cards name words the child knows
// that hold the letter, as they are ("Q jako aquapark"), and Q, with one such word, has one
// card where two would stand, between their places.
TEST_F(LearningTest, TheCardsOfTheForeignLettersNameWordsAChildKnows) {
  // The keys are the same zero-based indices that open takes: 'Q' - 'A' is 16 and 'Y' - 'A' is 24.
  // The number of captions is also the number of cards expected.
  const std::map<int, std::vector<std::string>> cards{
      {'Q' - 'A', {"jako aquapark"}}, {'W' - 'A', {"jako kiwi", "jako bowling"}},
      {'X' - 'A', {"jako xylofon", "jako taxi"}}, {'Y' - 'A', {"jako ryba", "jako kytara"}}};
  for (const auto& [letter, captions] : cards) {
    open({0, 0, 0, 0, 0}, letter);
    std::vector<std::string> shown;
    for (auto* card : game.eng().each<usp_interactiver>()) {
      shown.push_back(card->int_text);
      EXPECT_EQ(card->int_text_pre, ex->exercise_letter);
      EXPECT_GE(card->sprite, 0) << card->int_text;
      EXPECT_GE(card->int_sounder, 0) << card->int_text;
      if (captions.size() == 1) {
        // Checked only for the single card, which stands 160 below the middle of the screen: at
        // 700 on a height of 1080.
        EXPECT_FLOAT_EQ(card->y, global().display_height / 2 + 160);
      }
    }
    // Compares order as well as content, so the cards must be created in the order of the
    // captions.
    EXPECT_EQ(shown, captions) << ex->exercise_letter;
  }
}

TEST_F(LearningTest, StageTwoPutsTheRightLetterAtEachPlaceAlikeAndNeverAmongTheWrongOnes) {
  std::map<float, int> right_at;
  for (std::uint64_t seed = 1; seed <= 90; ++seed) {
    game.eng().fix_seed(seed);
    open({1, 1, 0, 0, 0});
    for (auto* card : game.eng().each<usp_interactiver>()) {
      if (card->int_true) {
        EXPECT_EQ(card->int_text_main, "M");
        // The sum of x and y serves as the key of a place. It works as long as the three places
        // have different sums, which the size check after the loop confirms.
        ++right_at[card->x + card->y];
      } else {
        EXPECT_NE(card->int_text_main, "M");
      }
    }
    EXPECT_TRUE(game.eng().first<button_preskocit_dalsi>()->button_lock);
  }
  ASSERT_EQ(right_at.size(), 3u);
  // 90 seeds over three places make about 30 each. The bound of 15 leaves room for chance and
  // still catches a place that is clearly left out.
  for (auto& [place, n] : right_at) EXPECT_GT(n, 15) << place;  // about 30 each
}

TEST_F(LearningTest, StageThreeBalloonsNeverRepeatALetterAndNeverStartWithTheLastOne) {
  // Set before the stage opens, because the very first balloon must already avoid it.
  global().exercise_last_exer = "M";
  open({1, 1, 1, 0, 0});
  EXPECT_TRUE(game.eng().first<button_preskocit_dalsi>()->button_timeline_enable);
  std::string last = "M";
  std::set<InstanceId> seen;
  // 1800 frames for at least six balloons, which allows up to 300 frames for each.
  for (int frame = 0; frame < 300 * 6; ++frame) {
    game.world.step();
    for (auto* b : game.eng().each<usp_interactiver_b>()) {
      // A balloon stays on the screen for many frames. Inserting its id succeeds only the first
      // time, so each one is compared once, with the balloon seen just before it.
      if (!seen.insert(b->id()).second) continue;
      EXPECT_NE(b->bl_text, last);
      EXPECT_EQ(b->bl_true, b->bl_text == "M");
      last = b->bl_text;
    }
  }
  EXPECT_GE(seen.size(), 6u);
}

TEST_F(LearningTest, StageFourNeedsEveryOccurrenceFound) {
  open({1, 1, 1, 1, 0});
  std::vector<usp_interactiver_p*> right;
  for (auto* t : game.eng().each<usp_interactiver_p>())
    if (t->int_true) right.push_back(t);
  ASSERT_FALSE(right.empty());
  auto* next = game.eng().first<button_preskocit_dalsi>();
  // The share shrinks as the letter occurs more often: three right tiles give 34.33, four give 26.
  // The extra 1 makes all shares together pass 100 in spite of rounding.
  EXPECT_FLOAT_EQ(next->button_progress, 100.0f / static_cast<float>(right.size()) + 1);
  for (std::size_t k = 0; k < right.size(); ++k) {
    // Checked before each tap, the last included, so the button may open only after the final
    // occurrence.
    EXPECT_TRUE(next->button_lock) << k;
    game.world.tap(right[k]->x, right[k]->y);
    // Gives the progress time to settle before the lock is looked at again.
    game.world.step(80);
  }
  EXPECT_FALSE(next->button_lock);
}

// Every word of the table, the ten letters of LOKOMOTIVA too, stands inside the canvas
// and inside its white panel at every display shape, its tiles clear of one another.
TEST(LearningStageFour, EveryWordFitsInsideThePanelAtEveryShape) {
  for (engine::Size display : {engine::Size{1920, 1080}, engine::Size{2160, 1080}, engine::Size{1440, 1080}}) {
    // Starts anew for every display shape, so the ten-letter word has to turn up in each of them.
    std::size_t longest_seen = 0;
    for (int letter = 0; letter < 26; ++letter) {
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << display.w << "x" << display.h << " letter " << letter << " seed " << seed);
        // A new world for each of the 104 cases of a shape (26 letters, 4 seeds), so nothing
        // carries over from the word before.
        GameWorld game(display);
        game.eng().fix_seed(seed);
        global().param_ltr = letter;
        game.open_exercise(3, {.stars = {1, 1, 1, 1, 0}, .frames = 3});
        // The nearer of two limits counts. For a width of 1920 they are 2160 and 1880, so tiles
        // must end by 1880; for 1440 they are 1920 and 1400.
        const float right_edge = std::min(global().display_width / 2 + 1200, global().display_width - 40);
        // Tiles are grouped by exact y, so a word broken into two lines is checked line by line.
        std::map<float, std::vector<const usp_interactiver_p*>> rows;
        for (auto* t : game.eng().each<usp_interactiver_p>()) rows[t->y].push_back(t);
        for (auto& [y, tiles] : rows) {
          longest_seen = std::max(longest_seen, tiles.size());
          for (std::size_t k = 0; k < tiles.size(); ++k) {
            engine::WorldShape box = tiles[k]->world_shape();
            // The panel fills the right half, so no tile may begin left of the middle.
            EXPECT_GE(box.x1, global().display_width / 2);
            EXPECT_LE(box.x2, right_edge);
            if (k > 0) {
              // Neighbours may touch; the 0.01 only absorbs rounding. Comparing with the tile
              // before relies on each row being listed from left to right.
              EXPECT_LE(tiles[k - 1]->world_shape().x2, box.x1 + 0.01f);
            }
          }
        }
      }
    }
    // Guards the test itself: without a row of ten tiles the longest word was never laid out and
    // the checks above would prove less.
    EXPECT_GE(longest_seen, 10u);
  }
}

}  // namespace
