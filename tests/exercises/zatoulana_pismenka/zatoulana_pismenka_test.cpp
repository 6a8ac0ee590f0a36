// Exercise 11: stray letters among the word's (how many, which), the free order of
// placing, the two rows for eight letters or more, and the report when the word is whole.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/items/pismenko.h"
#include "exercises/zatoulana_pismenka/controller_zatoulana_pismenka.h"
#include "exercises/zatoulana_pismenka/stray_letters.h"
#include "language/letters.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Checks the stray letters at two levels: the drawing functions alone, with a seeded Random, and
// then the whole exercise in a simulated game. The fixture opens exercise 11 through the global
// settings, finds letters by their text and drags them with the pointer. The tests then read the
// controller's fill array and the letters' lock and position, stepping the world between drags
// because the game reacts frame by frame.
TEST(StrayLetters, OneToFourComeWithTheirChances) {
  Random r(7);
  std::array<int, 5> seen{};
  const int draws = 64000;
  for (int k = 0; k < draws; ++k) ++seen[static_cast<std::size_t>(stray_count(r))];
  EXPECT_EQ(seen[0], 0);
  const double expected[5] = {0, 1.0 / 4, 3.0 / 8, 9.0 / 32, 3.0 / 32};
  // The four shares add up to 1 (8/32 + 12/32 + 9/32 + 3/32). With 64000 draws the widest standard
  // deviation is about 0.002, so a margin of 0.01 catches a wrong share without hanging on the
  // seed.
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(seen[static_cast<std::size_t>(n)] / double(draws), expected[n], 0.01) << n;
}

TEST(StrayLetters, NeverAnExcludedLetterNorOneLyingOutInEitherCaseUnlessTenDrawsFailed) {
  Random r(3);
  const std::vector<std::string> lying = {"P", "e", "s"};
  for (int k = 0; k < 500; ++k) {
    std::string big = stray_letter(r, lying, "ABCM", true);
    EXPECT_EQ(big.size(), 1u);
    // P lies out as a capital, e and s as small letters, yet the capitals E and S are barred too:
    // the string joins the excluded ABCM with all three in capitals.
    EXPECT_EQ(std::string("ABCMPES").find(big), std::string::npos) << big;
    std::string small = stray_letter(r, lying, "ABCM", false);
    EXPECT_EQ(v2ss(small), small);
    EXPECT_EQ(std::string("ABCMPES").find(s2v(small)), std::string::npos) << small;
  }
  // Every letter lies out already: the eleventh draw is taken untested.
  test_support::LogCapture log;
  // The capture begins after the 500 rounds above, so the counts below belong to this one call:
  // ten logged draws, then the fallback.
  std::vector<std::string> all;
  for (int i = 0; i < 26; ++i) all.push_back(syntetizator_char_rev(i));
  EXPECT_EQ(syntetizator_char(stray_letter(r, all, "", true)) >= 0, true);
  EXPECT_EQ(log.count_containing({"ERROR FAILSAFE TRIGGER GEN"}), 1u);
  EXPECT_EQ(log.count_containing({"Generuju pismeno: "}), 10u);
}

struct StrayTest : ::testing::Test {
  GameWorld game;
  controller_zatoulana_pismenka* ex = nullptr;
  void open(std::vector<std::string> words, int big = 1) {
    global().words = std::move(words);
    global().param_vp = 1;
    global().param_dia = 0;
    global().param_level = 3;
    global().param_only_big_letters = big;
    game.open_exercise(11);
    ex = game.eng().first<controller_zatoulana_pismenka>();
    ASSERT_NE(ex, nullptr);
  }
  // Placed letters are passed over by their lock, so asking for "o" again gives the one still
  // lying.
  pismenko* letter(const std::string& ch) {
    for (auto* l : game.eng().each<pismenko>())
      if (l->exercise_text == ch && !l->lock) return l;
    return nullptr;
  }
  // The same point serves for every letter, so the place filled follows from the letter and not
  // from the aim.
  void drop(pismenko* l) {
    ASSERT_NE(l, nullptr);
    game.world.drag(l->x, l->y, 960, 300, 6);
    game.world.step(1);
  }
};

TEST_F(StrayTest, TheWordsLettersGoInAnyOrderStraysAreSentBackAndTheWholeWordIsReported) {
  open({"kolo"}, 0);
  EXPECT_EQ(ex->exercise_text, "Kolo");
  const int strays = ex->select_text_length - 4;
  EXPECT_GE(strays, 1);
  EXPECT_LE(strays, 4);
  drop(letter("o"));  // the first "o" fills the left of its two places
  EXPECT_EQ(ex->exercise_text_fill_ar, (std::vector<std::string>{"", "o", "", ""}));
  for (auto* l : game.eng().each<pismenko>())
    if (l->exercise_text != "K" && l->exercise_text != "o" && l->exercise_text != "l") {
      const float hx = l->start_x;
      drop(l);
      EXPECT_EQ(l->x, hx);  // a stray: back where it lay
      break;
    }
  drop(letter("l"));
  drop(letter("o"));
  // Place 1 already holds an "o", so the second one goes to place 3.
  EXPECT_EQ(ex->exercise_text_fill_ar[3], "o");
  drop(letter("K"));
  EXPECT_EQ(ex->exercise_text_fill_ar, (std::vector<std::string>{"K", "o", "l", "o"}));
  game.world.step(20);
  for (auto* l : game.eng().each<pismenko>()) EXPECT_TRUE(l->lock);  // the strays left behind
  EXPECT_EQ(game.eng().count<pismenko>(), strays);
  game.world.step(61);
  EXPECT_EQ(global().stars[0], 1);
}

TEST_F(StrayTest, SevenLettersLieInOneRowEightOrMoreInTwoAndALongWordStaysOnTheCanvas) {
  std::set<int> totals;
  for (const char* word : {"pes", "kolo", "stroj", "autobus", "kolotoče", "nejkrásnějšími"}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      game.eng().fix_seed(seed);
      open({word});
      const int t = ex->select_text_length;
      totals.insert(t);
      const float cy = global().display_height / 2;
      int upper = 0;
      for (auto* l : game.eng().each<pismenko>()) {
        EXPECT_GE(l->x - 60, 0) << word;
        EXPECT_LE(l->x + 60, global().display_width) << word;
        if (t < 8) {
          EXPECT_NEAR(l->y, cy + 300, 30) << word;
        } else {
          upper += l->y < cy + 300;
        }
      }
      if (t >= 8) {
        // Up to 15 letters the upper row holds 6, so 15 lie 6 over 9; from 16 on it takes half,
        // rounded up: 17 gives (17 + 1) / 2 = 9 over 8.
        EXPECT_EQ(upper, t <= 15 ? 6 : (t + 1) / 2) << word << " " << t;
      }
    }
  }
  // Both sides of the one-row limit must have come up, or a change in the draws could leave the
  // border unchecked.
  EXPECT_TRUE(totals.contains(7));
  EXPECT_TRUE(totals.contains(8));
}

}  // namespace
