// Exercise 9: the 106 syllables and their clips, the split into consonant and vowel,
// capitals whatever the settings, and a new syllable at every task.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "core/global_state.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/slabiky/controller_slabiky.h"
#include "exercises/slabiky/syllable_table.h"
#include "language/letters.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;
using test_support::plays;

namespace {

TEST(SyllableTable, EveryConsonantWithEachVowelInOrderAndEachHasItsClip) {
  GameWorld game;
  const auto& table = syllable_table();
  ASSERT_EQ(table.size(), 106u);
  // The fixed indices pin the order down. B takes 0 to 5 with six vowels; C has no CY, so it takes
  // 6 to 10 and DA follows at 11.
  EXPECT_EQ(table[0], "BA");
  EXPECT_EQ(table[5], "BY");
  EXPECT_EQ(table[10], "CU");
  EXPECT_EQ(table[11], "DA");
  EXPECT_EQ(table[35], "CHA");
  EXPECT_EQ(table[105], "ZY");
  // A set drops repeats, so an equal size proves that no syllable is listed twice.
  EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), 106u);
  for (const char* never : {"JY", "CY"}) EXPECT_EQ(std::count(table.begin(), table.end(), never), 0) << never;
  for (const auto& s : table) {
    auto [consonant, vowel] = split_syllable(s);
    EXPECT_EQ(consonant + vowel, s);
    // The size counts bytes, so one byte also means a plain vowel without an accent, which would
    // take two in UTF-8.
    EXPECT_EQ(vowel.size(), 1u) << s;
    // A negative result stands for no clip. The syllable and both its parts need one, since each
    // has a tile of its own to tap.
    EXPECT_GE(synth_hlaska(game.eng(), s), 0) << s;
    EXPECT_GE(synth_hlaska(game.eng(), consonant), 0) << consonant;
    EXPECT_GE(synth_hlaska(game.eng(), vowel), 0) << vowel;
  }
  // CH is one consonant written with two letters, so the split cannot simply cut after the first
  // character.
  EXPECT_EQ(split_syllable("CHU"), (std::pair<std::string, std::string>{"CH", "U"}));
  // DY, NY and TY are hard and have clips of their own; the other Y syllables read as I.
  EXPECT_NE(synth_hlaska(game.eng(), "DY"), synth_hlaska(game.eng(), "DI"));
  EXPECT_EQ(synth_hlaska(game.eng(), "BY"), synth_hlaska(game.eng(), "BI"));
}

TEST(Syllables, ThreeCapitalTilesANewSyllableEachTaskAndTheWholeSaysTheSyllable) {
  GameWorld game;
  global().param_only_big_letters = 0;  // no setting makes them small
  // "XX" is no syllable of the table, so the first task is free to draw any of them.
  std::string last = "XX";
  for (int task = 0; task < 12; ++task) {
    global().exercise_last_exer = last;
    game.open_exercise(9);
    auto* c = game.eng().first<controller_slabiky>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->exercise_syllable, last);
    EXPECT_EQ(global().exercise_last_exer, c->exercise_syllable);
    last = c->exercise_syllable;
    auto tiles = game.eng().each<pismenko_cteni>();
    ASSERT_EQ(tiles.size(), 3u);
    // Compared as multisets, so the three texts must match whatever order the tiles were created
    // in.
    std::multiset<std::string> texts;
    for (auto* t : tiles) {
      texts.insert(t->exercise_text);
      // Raising a capital changes nothing, so equality shows the text was in capitals already,
      // although the setting asks for small letters.
      EXPECT_EQ(czech_upper(t->exercise_text), t->exercise_text);
      EXPECT_EQ(t->depth, -10);
      for (auto* other : tiles)
        if (other != t) {
          EXPECT_FALSE(Engine::overlaps(*t, *other));
        }
    }
    EXPECT_EQ(texts, (std::multiset<std::string>{c->exercise_consonant, c->exercise_vowel, c->exercise_syllable}));
  }
  // The whole syllable reads as a syllable.
  pismenko_cteni* whole = nullptr;
  for (auto* t : game.eng().each<pismenko_cteni>())
    if (t->exercise_text.size() > 1 && t->exercise_text != "CH") whole = t;
  ASSERT_NE(whole, nullptr);
  game.world.tap(whole->x + whole->box_width() / 2, whole->y + whole->box_height() / 2);
  // The tap has just started a clip, so the last entry of the started sounds is the one to look
  // at.
  const std::string name = game.eng().audio().started().back().name;
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(name.rfind("ltr_", 0), 0u) << name;
}

}  // namespace
