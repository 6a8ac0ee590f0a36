// What the word-composing exercises share: the two drop checks, the word choice with its
// escalation and the case rule.
#include <gtest/gtest.h>

#include "core/global_state.h"
#include "exercises/items/letter_rows.h"
#include "exercises/items/pismenko_commander.h"
#include "exercises/items/word_choice.h"
#include "language/letters.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;
using test_support::GameWorld;

namespace {

std::vector<std::string> chars(const std::string& word) { return utf8_chars(word); }

// The word, which positions are filled already ("" empty), the character dropped, and
// where each check puts it (-1: sent back).
struct drop_case {
  const char* word;
  std::vector<std::string> fill;
  const char* dropped;
  int in_order, free_order;
};

TEST(DropChecks, TheOrderedCheckTakesOnlyTheNextPositionTheFreeOneAnyAndBothCompareExactly) {
  const std::vector<drop_case> cases = {
      {"Auto", {"", "", "", ""}, "A", 0, 0},
      {"Auto", {"", "", "", ""}, "o", -1, 3},        // the last letter first: only in free order
      {"Auto", {"", "", "", ""}, "a", -1, -1},       // "a" is not "A"
      {"Auto", {"A", "", "", ""}, "u", 1, 1},
      {"Auto", {"A", "", "", ""}, "t", -1, 2},
      {"Ananas", {"", "", "", "", "", ""}, "a", -1, 2},  // the small a is not the capital
      {"Ananas", {"A", "", "", "", "", ""}, "A", -1, -1},
      {"Ananas", {"A", "n", "", "", "", ""}, "a", 2, 2},
      {"Ananas", {"A", "", "a", "", "", ""}, "a", -1, 4},  // a repeat fills from the left
      {"Ananas", {"A", "", "a", "", "a", ""}, "a", -1, -1},  // every "a" filled: sent back
      {"Páv", {"P", "", ""}, "a", -1, -1},            // "a" is not "á"
      {"Páv", {"P", "", ""}, "á", 1, 1},
      {"PES", {"", "", ""}, "X", -1, -1},             // a stray letter
  };
  for (const drop_case& c : cases) {
    EXPECT_EQ(fill_next_in_order(chars(c.word), c.fill, c.dropped), c.in_order) << c.word << " " << c.dropped;
    EXPECT_EQ(fill_first_free(chars(c.word), c.fill, c.dropped), c.free_order) << c.word << " " << c.dropped;
  }
}

TEST(WordPanel, ALongWordNarrowsItsPitchToStayInsideThePanel) {
  EXPECT_EQ(word_pitch(4), 110);
  EXPECT_EQ(word_pitch(9), 110);
  for (int n = 10; n <= 25; ++n) EXPECT_LE(word_pitch(n) * static_cast<float>(n), 1000.5f) << n;
}

TEST(LetterRows, UpToNineLettersLieTwoHundredApartAndEveryRowFitsTheNarrowestCanvas) {
  Random r(1);
  auto row = letter_row(r, 4, 960, 840, 30);
  ASSERT_EQ(row.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(row[static_cast<std::size_t>(k)].x, 960 - 400 + 90 + 200 * k);  // as the game has always laid them
    EXPECT_NEAR(row[static_cast<std::size_t>(k)].y, 840, 30);
  }
  EXPECT_EQ(letter_row(r, 9, 960, 840, 0)[8].pitch, 200);
  for (int n = 1; n <= 25; ++n) {
    auto placed = letter_row(r, n, 960, 840, 0);
    const float half_cell = letter_cell_width(placed[0].pitch) / 2;
    EXPECT_GE(placed.front().x - half_cell, 0) << n;
    EXPECT_LE(placed.back().x + half_cell, 1920) << n;
  }
}

struct WordChoiceTest : ::testing::Test {
  GameWorld game;
  void SetUp() override {
    global().param_vp = 1;
    global().param_dia = 0;
    global().param_level = 1;
    global().exercise_last_exer.clear();
  }
};

TEST_F(WordChoiceTest, TheSameWordNeverComesTwiceInARowWhileAnotherFits) {
  global().words = {"pes", "kos"};
  std::string last = choose_word(game.eng());
  for (int k = 0; k < 30; ++k) {
    std::string next = choose_word(game.eng());
    EXPECT_NE(next, last);
    EXPECT_EQ(global().exercise_last_exer, next);
    last = next;
  }
}

TEST_F(WordChoiceTest, ALongerWordIsFoundAtAHigherLevelWithoutChangingTheChildsLevel) {
  test_support::LogCapture log;
  global().words = {"kolotoč"};
  EXPECT_EQ(choose_word(game.eng()), "kolotoč");
  EXPECT_EQ(log.count_containing({"ERROR 1"}), 1u);
  EXPECT_EQ(log.count_containing({"ERROR 2"}), 1u);
  EXPECT_EQ(global().param_level, 1);
  EXPECT_FALSE(global().fails_safe_trigger);
}

TEST_F(WordChoiceTest, WhenNothingFitsItGivesUpWithAnEmptyWordAndWhenOnlyTheLastFitsItRepeatsIt) {
  {
    test_support::LogCapture log;
    global().words = {};
    EXPECT_EQ(choose_word(game.eng()), "");
    for (const char* line : {"ERROR 1", "ERROR 2", "ERROR FAILSAFE TRIGGER", "ERROR STOP"})
      EXPECT_EQ(log.count_containing({line}), 1u) << line;
    EXPECT_EQ(global().param_level, 1);
    EXPECT_FALSE(global().fails_safe_trigger);
  }
  test_support::LogCapture log;
  global().words = {"pes"};
  global().exercise_last_exer = "pes";
  EXPECT_EQ(choose_word(game.eng()), "pes");
  EXPECT_EQ(log.count_containing({"ERROR STOP"}), 1u);
}

TEST_F(WordChoiceTest, TheWalkInOrderPassesOverTheRefusedWordToTheNextThatFits) {
  // Two words fit among many that hold an excluded letter: random draws miss them, and
  // the walk in order must not stop at the refused one fifty times over.
  test_support::LogCapture log;
  global().param_vp = 0;
  global().letters_excluded = "Q";
  global().words = {"lokomotiva"};
  global().words.insert(global().words.end(), 20000, "qqqq");
  global().words.push_back("kolotoče");
  global().exercise_last_exer = "lokomotiva";
  EXPECT_EQ(choose_word(game.eng()), "kolotoče");
  EXPECT_GT(log.count_containing({"FAIL SAVE FINDING"}), 0u);  // the walk was taken
}

TEST_F(WordChoiceTest, TheCaseRuleCapitalisesTheWholeWordOrOnlyItsFirstLetter) {
  global().param_only_big_letters = 1;
  EXPECT_EQ(case_rule("čáp"), "ČÁP");
  EXPECT_EQ(case_rule("žirafa"), "ŽIRAFA");
  global().param_only_big_letters = 0;
  EXPECT_EQ(case_rule("čáp"), "Čáp");
  EXPECT_EQ(case_rule("auto"), "Auto");
  EXPECT_EQ(case_rule(""), "");
}

}  // namespace
