// Exercise 7: the continue button frees itself at the k-th right tile and not before,
// and every word of the table stays inside its panel and the canvas at every shape.
#include <gtest/gtest.h>

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "exercises/items/letter_tile_row.h"
#include "exercises/items/usp_interactiver_p.h"
#include "language/content_tables.h"
#include "language/letters.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Every base letter but `keep`: the letter exercises' set then leaves only that one.
std::string all_but(const std::string& keep) {
  std::string out;
  for (int i = 0; i < 26; ++i)
    if (syntetizator_char_rev(i) != keep) out += syntetizator_char_rev(i);
  return out;
}

struct SearchTest : ::testing::Test {
  GameWorld game;
  controller_hledani_pismenek* ex = nullptr;
  button_preskocit_dalsi* next = nullptr;
  void open(const std::string& letter) {
    global().param_vp_nv = 0;
    global().letters_excluded_nw = all_but(letter);
    global().exercise_last_exer.clear();
    game.open_exercise(7);
    ex = game.eng().first<controller_hledani_pismenek>();
    next = game.eng().first<button_preskocit_dalsi>();
    ASSERT_NE(ex, nullptr);
    ASSERT_NE(next, nullptr);
  }
};

TEST(SearchStep, TheKthRightTilePassesAHundredAndOneFewerNeverDoes) {
  EXPECT_EQ(search_progress_step(4), 26);
  for (int k = 1; k <= 30; ++k) {
    const float step = search_progress_step(k);
    EXPECT_GT(step * static_cast<float>(k), 100) << k;
    EXPECT_LE(step * static_cast<float>(k - 1), 100) << k;
  }
}

TEST_F(SearchTest, EveryRightTileMustBeFoundAWordWithTheLetterTwiceNeedingBothAndWrongTapsCountNothing) {
  // A task where one word holds the letter twice (BANAN, KAKAO, ...).
  std::vector<usp_interactiver_p*> right, wrong;
  usp_interactiver_p* twin = nullptr;  // the second right tile of such a word
  for (std::uint64_t seed = 1; seed < 200 && !twin; ++seed) {
    game.eng().fix_seed(seed);
    open("A");
    right.clear();
    wrong.clear();
    for (auto* t : game.eng().each<usp_interactiver_p>()) {
      if (t->int_true && !right.empty() && right.back()->y == t->y) twin = t;
      (t->int_true ? right : wrong).push_back(t);
    }
  }
  ASSERT_NE(twin, nullptr);
  ASSERT_EQ(static_cast<int>(right.size()), ex->right_tiles);
  EXPECT_EQ(next->button_progress, search_progress_step(ex->right_tiles));
  for (auto* t : wrong) game.world.tap(t->x, t->y);
  game.world.step(60);
  EXPECT_EQ(next->button_timeline, 0);
  for (auto* t : right)
    if (t != twin) game.world.tap(t->x, t->y);
  game.world.step(120);
  EXPECT_TRUE(next->button_lock);  // the word's first A is not enough
  game.world.tap(twin->x, twin->y);
  game.world.step(120);
  EXPECT_FALSE(next->button_lock);
}

TEST_F(SearchTest, ThreeRightTapsOfFourLeaveTheButtonLockedTheFourthFreesIt) {
  next = nullptr;
  for (int i = 0; i < 26 && !next; ++i) {
    open(syntetizator_char_rev(i));
    if (ex->right_tiles != 4) next = nullptr;
  }
  ASSERT_NE(next, nullptr) << "no letter gave four right tiles";
  std::vector<usp_interactiver_p*> right;
  for (auto* t : game.eng().each<usp_interactiver_p>())
    if (t->int_true) right.push_back(t);
  for (int k = 0; k < 3; ++k) game.world.tap(right[static_cast<std::size_t>(k)]->x, right[static_cast<std::size_t>(k)]->y);
  game.world.step(120);
  EXPECT_EQ(next->button_timeline, 78);
  EXPECT_TRUE(next->button_lock);
  game.world.tap(right[3]->x, right[3]->y);
  game.world.step(120);
  EXPECT_FALSE(next->button_lock);
}

TEST(SearchLayout, EveryWordOfTheTableFitsItsPanelAndTheCanvasAtEveryShape) {
  for (Size display : {Size{1920, 1080}, Size{1440, 1080}, Size{2160, 1080}, Size{1280, 1024}}) {
    GameWorld game(display);
    game.open_exercise(7, {.frames = 2});
    const float left = controller_hledani_pismenek::panel_left(), right = controller_hledani_pismenek::panel_right();
    EXPECT_LE(right, global().display_width - 20);
    for (const auto& words : tables().letter_words)
      for (const std::string& word : words) {
        game.eng().destroy_all<usp_interactiver_p>();
        auto tiles = lay_letter_tile_row(game.eng(), utf8_chars(word), left + 40, right - 40, 400);
        ASSERT_FALSE(tiles.empty());
        for (std::size_t k = 0; k < tiles.size(); ++k) {
          WorldShape cell = tiles[k]->world_shape();
          EXPECT_GE(tiles[k]->x - 48, left) << word;
          EXPECT_LE(tiles[k]->x + 48, right) << word;
          if (k > 0) {
            EXPECT_FALSE(cell.overlaps(tiles[k - 1]->world_shape())) << word;  // one tap, one tile
          }
        }
      }
  }
}

}  // namespace
