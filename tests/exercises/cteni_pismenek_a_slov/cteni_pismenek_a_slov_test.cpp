// Exercise 2: the word's letters in their own order, "ch" one letter that says "ch",
// a long word in two rows inside the canvas, every letter of the list heard, and no
// tile speaking once the continue button has been pressed.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/cteni_pismenek_a_slov/controller_cteni_pismenek_a_slov.h"
#include "exercises/items/pismenko_cteni.h"
#include "language/letters.h"
#include "language/word_list.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;
using test_support::plays;

namespace {

using reading = controller_cteni_pismenek_a_slov;

TEST(ReadingLetters, CAndHAreOneLetterInEveryCase) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"chata", {"ch", "a", "t", "a"}},
      {"Chata", {"Ch", "a", "t", "a"}},
      {"CHATA", {"CH", "A", "T", "A"}},
      {"Střecha", {"S", "t", "ř", "e", "ch", "a"}},
      {"Nic", {"N", "i", "c"}},
      {"Hrách", {"H", "r", "á", "ch"}},
      {"", {}},
  };
  for (const auto& [word, letters] : cases) EXPECT_EQ(reading::reading_letters(word), letters) << word;
}

// Every letter a tile of the list's words can show has the sound it says.
TEST(ReadingLetters, EveryLetterOfTheWordListHasItsSound) {
  GameWorld game;
  auto list = read_word_list(std::string(VRINDLA_SOURCE_DIR) + "/assets/spell.dll");
  ASSERT_GT(list.words.size(), 100u);
  std::set<std::string> letters;
  for (const auto& w : list.words)
    for (const auto& l : reading::reading_letters(w)) letters.insert(czech_upper(l));
  for (const auto& l : letters) {
    if (l == " ") continue;
    EXPECT_GE(synth_hlaska(game.eng(), l), 0) << l;
    EXPECT_GE(synth_hlaska(game.eng(), v2ss(l)), 0) << l;
  }
  EXPECT_TRUE(letters.contains("CH"));
}

struct ReadingTest : ::testing::Test {
  GameWorld game;
  void open(const std::string& word, int big) {
    global().words = {word};
    global().param_vp = 1;
    global().param_dia = 0;
    global().param_level = 3;
    global().param_only_big_letters = big;
    global().exercise_last_exer.clear();
    game.open_exercise(2);
  }
  std::vector<pismenko_cteni*> tiles() {
    auto all = game.eng().each<pismenko_cteni>();
    std::ranges::sort(all, [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    return all;
  }
  static Vec2 centre(const pismenko_cteni* t) { return {t->x + t->box_width() / 2, t->y + t->box_height() / 2}; }
};

TEST_F(ReadingTest, TheWordStandsInItsOwnOrderOnlyTheFirstUpperAndItsChSaysCh) {
  open("střecha", 0);
  auto row = tiles();
  std::vector<std::string> texts;
  for (auto* t : row) texts.push_back(t->exercise_text);
  EXPECT_EQ(texts, (std::vector<std::string>{"S", "t", "ř", "e", "ch", "a"}));
  for (std::size_t k = 1; k < row.size(); ++k) {
    EXPECT_EQ(row[k]->y, row[0]->y);
    EXPECT_FALSE(Engine::overlaps(*row[k - 1], *row[k])) << k;
  }
  game.world.tap(centre(row[4]).x, centre(row[4]).y);
  EXPECT_EQ(plays(game.eng(), "hlaska_ch"), 1);
  EXPECT_EQ(plays(game.eng(), "hlaska_c"), 0);
  EXPECT_EQ(plays(game.eng(), "hlaska_h"), 0);
}

TEST_F(ReadingTest, ALongWordTakesTwoRowsInsideTheCanvasWithEveryTileApart) {
  open("dlouhatánský", 1);
  auto row = tiles();
  ASSERT_EQ(row.size(), 12u);
  EXPECT_EQ(row[0]->y, row[5]->y);
  EXPECT_LT(row[5]->y, row[6]->y);
  EXPECT_EQ(row[6]->exercise_text, "T");  // the first row is the word's first six
  for (auto* t : row) {
    EXPECT_GE(t->x, 0);
    EXPECT_LE(t->x + t->box_width(), global().display_width);
    EXPECT_LE(t->y + t->box_height(), global().display_height);
    for (auto* other : row)
      if (other != t) {
        EXPECT_FALSE(Engine::overlaps(*t, *other)) << t->exercise_text << " " << other->exercise_text;
      }
  }
}

TEST_F(ReadingTest, OnceContinueIsPressedNoTileSpeaksAndTheNextWordComes) {
  open("pes", 1);
  auto* p = tiles()[0];
  auto* next = game.eng().first<button_preskocit_dalsi>();
  EXPECT_EQ(next->button_text, "Další slovo");
  game.world.tap(next->x, next->y);
  EXPECT_TRUE(p->lock);
  game.world.tap(centre(p).x, centre(p).y);
  EXPECT_EQ(plays(game.eng(), "hlaska_p"), 0);
  game.world.step(110);
  EXPECT_EQ(global().stars[0], 1);
  EXPECT_NE(game.eng().first<pismenko_cteni>(), p);
}

TEST_F(ReadingTest, WhileTheScreenFadesTheTilesStayQuietAndSpeakAgainAfter) {
  open("pes", 1);
  auto* p = tiles()[0];
  start_fade(game.eng());
  game.world.step(2);
  ASSERT_TRUE(fader_locked(game.eng()));
  game.world.tap(centre(p).x, centre(p).y);
  EXPECT_EQ(plays(game.eng(), "hlaska_p"), 0);
  game.settle();
  ASSERT_FALSE(fader_locked(game.eng()));
  game.world.tap(centre(p).x, centre(p).y);
  EXPECT_EQ(plays(game.eng(), "hlaska_p"), 1);
}

}  // namespace
