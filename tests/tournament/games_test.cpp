// The three games of a match: the shooting range's volleys, the boats and the missing
// letter, each played on the match screen as a child plays them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/content_tables.h"
#include "language/letters.h"
#include "tests/support/game_world.h"
#include "tournament/controller_fighter_fight.h"
#include "tournament/fight_dopln/fight_dopln.h"
#include "tournament/fight_dopln/pismenko_fg.h"
#include "tournament/fight_lode/fight_lode.h"
#include "tournament/fight_lode/usp_interactiver_lod.h"
#include "tournament/fight_strelnice/fight_strelnice.h"
#include "tournament/fight_strelnice/fight_target.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct GameTest : ::testing::Test {
  GameWorld game;
  Engine& eng() { return game.eng(); }
  // The match screen of round `round` (0..2), the earlier rounds' slots all right, at
  // the frame its game has been created.
  void open_round(int round) {
    // Each round owns three slots of the star row, so round 2 starts with slots 0 to 5 already
    // right and writes its own results to 6, 7 and 8.
    global_state& g = global();
    g.exercise_select_id_fight = 0;
    g.exercise_select_id = 1000 + round;
    g.stars_f.assign(11, 0);
    for (int i = 0; i < 3 * round; ++i) g.stars_f[std::size_t(i)] = 1;
    game.world.step(20);
    eng().goto_screen("fighter_fight");
    // One frame starts the screen and 360 more run its countdown, after which the round's game
    // exists.
    game.world.step(361);
  }
  int slot(int i) { return global().stars_f[std::size_t(i)]; }
  std::vector<fight_target*> targets() { return eng().each<fight_target>(); }
  // Returns the first target whose letter does or does not match the wanted one, or null if there
  // is none. Call it again for each volley, because the targets are replaced.
  fight_target* target_with(bool right) {
    for (auto* t : targets())
      if ((t->target_ltr == t->target_true) == right) return t;
    return nullptr;
  }
};

TEST_F(GameTest, AVolleyEndsWithItsFirstTapAndTheNextFollows130FramesLater) {
  open_round(0);
  game.world.step(2);
  ASSERT_EQ(targets().size(), 3u);
  EXPECT_FALSE(targets()[0]->visible);
  fight_target* wrong = target_with(false);
  game.world.tap(wrong->x, wrong->y);  // before it popped up: nothing
  game.world.step(1);
  EXPECT_EQ(slot(0), 0);
  game.world.step(30);
  for (auto* t : targets()) EXPECT_TRUE(t->visible && !t->lock);
  wrong = target_with(false);
  // Both targets are picked while the volley is unanswered, so the second tap goes to a target
  // that could have taken an answer.
  fight_target* right = target_with(true);
  game.world.tap(wrong->x, wrong->y);
  game.world.tap(right->x, right->y);  // a second target of the same volley: nothing
  game.world.step(2);
  // A slot holds 0 while empty, 1 for a right answer and 2 for a wrong one. Slot 1 staying 0
  // proves that the second tap was not reported.
  EXPECT_EQ(slot(0), 2);
  EXPECT_EQ(slot(1), 0);
  EXPECT_EQ(wrong->target_state, 2);
  // The target that was not hit keeps state 0, so only the tapped one shows a result.
  EXPECT_EQ(right->target_state, 0);
  game.world.step(100);
  EXPECT_TRUE(targets().empty());
  // The old targets are already gone after 100 frames, and the next three appear only after these
  // further 30.
  game.world.step(30);
  EXPECT_EQ(targets().size(), 3u);
}

TEST_F(GameTest, ATargetThatPopsUpAfterItsVolleyWasAnsweredStaysLocked) {
  open_round(0);
  auto* range = eng().first<fight_strelnice>();
  // Targets come up one after another, so there are frames in which a volley can be answered while
  // some of it is still hidden.
  game.world.step(8);  // only the left target is up
  fight_target* first = targets()[0];
  ASSERT_TRUE(first->visible);
  ASSERT_FALSE(targets()[2]->visible);
  game.world.tap(first->x, first->y);
  game.world.step(30);  // the others come up now
  for (auto* t : targets()) {
    EXPECT_TRUE(t->visible);
    // Locking only the targets visible at the tap would not be enough: the late ones have to come
    // up locked, or the volley could be answered twice.
    EXPECT_TRUE(t->lock);
    game.world.tap(t->x, t->y);
  }
  game.world.step(2);
  EXPECT_EQ(slot(1), 0);  // one report for the volley
  // The first target may carry either letter, so only the fact that an answer was recorded can be
  // checked.
  EXPECT_NE(slot(0), 0);
  EXPECT_TRUE(range->volley_answered);
}

TEST_F(GameTest, AfterTheThirdVolleyTheTargetsGoAndNoVolleyFollows) {
  open_round(0);
  auto all_up = [&] {
    // The size is tested first because the list is empty between volleys and the indexing would
    // run past its end.
    auto up = targets();
    return up.size() == 3 && up[0]->visible && up[1]->visible && up[2]->visible;
  };
  for (int v = 0; v < 3; ++v) {
    // The wait is capped at 100 frames so that a volley that never comes fails the assertion below
    // instead of hanging the test.
    for (int k = 0; k < 100 && !all_up(); ++k) game.world.step(1);
    ASSERT_TRUE(all_up()) << v;
    fight_target* right = target_with(true);
    game.world.tap(right->x, right->y);
    game.world.step(100);
    EXPECT_TRUE(targets().empty());
  }
  EXPECT_EQ(slot(2), 1);
  // With the 100 frames already run this makes 140 since the last tap, past the 130 at which
  // another volley would have come.
  game.world.step(40);
  EXPECT_TRUE(targets().empty());
}

TEST_F(GameTest, BoatsStartWrongNeverTwoRightInARowNorTheSameLetterTwice) {
  open_round(1);
  auto* lode = eng().first<fight_lode>();
  std::vector<usp_interactiver_lod*> seen;
  std::string last;
  int right_boats = 0;
  for (int k = 0; k < 300; ++k) {
    // Cutting the boat timer to one frame brings a new boat on every step. The first pass leaves
    // it alone, because that boat comes without help.
    if (k > 0) lode->set_timer(fight_lode::timer_boat, 1);
    game.world.step(1);
    auto boats = eng().each<usp_interactiver_lod>();
    ASSERT_FALSE(boats.empty());
    // The newest boat is last in the list.
    usp_interactiver_lod* boat = boats.back();
    if (k == 0) {
      EXPECT_FALSE(boat->bl_true) << "the first boat";
    }
    // This also covers two right boats in a row, since both would carry the wanted letter.
    EXPECT_NE(boat->bl_text, last) << k;
    EXPECT_EQ(boat->bl_true, boat->bl_text == lode->exercise_text);
    if (boat->bl_true) ++right_boats;
    last = boat->bl_text;
    boat->destroy();
  }
  // With no two right ones in a row, at most 150 of the 300 can be right.
  EXPECT_GT(right_boats, 100);  // about every other boat: each right one has a wrong one after it
}

TEST_F(GameTest, ABoatAnswersOnceAndTheThirdAnswerStopsTheBoats) {
  open_round(1);
  auto* lode = eng().first<fight_lode>();
  game.world.step(300);
  auto* boat = eng().first<usp_interactiver_lod>();
  ASSERT_NE(boat, nullptr);
  game.world.tap(boat->x, boat->y);
  // The second tap on the same boat must not fill slot 4.
  game.world.tap(boat->x, boat->y);
  game.world.step(2);
  EXPECT_EQ(slot(3), 2);  // the first boat is always wrong
  EXPECT_EQ(slot(4), 0);
  EXPECT_EQ(boat->tint, rgb(0x800000));
  // Two more boats, whatever they carry.
  for (int k = 0; k < 2; ++k) {
    game.world.step(600);
    auto boats = eng().each<usp_interactiver_lod>();
    usp_interactiver_lod* fresh = boats.back();
    game.world.tap(fresh->x, fresh->y);
    game.world.step(2);
  }
  EXPECT_NE(slot(5), 0);
  EXPECT_FALSE(lode->exercise_interactive);
  for (auto* b : eng().each<usp_interactiver_lod>()) EXPECT_TRUE(b->bl_lock);
  int boats = eng().count<usp_interactiver_lod>();
  game.world.step(55);
  // Boats may still leave, so the count can fall, but it must not grow.
  EXPECT_LE(eng().count<usp_interactiver_lod>(), boats);
}

TEST(DoplnGap, IsNeverTheFirstNorTheLastTwoNorASpace) {
  auto gaps = [](const std::string& word) { return dopln_gap_candidates(utf8_chars(word)); };
  // Positions count from 1. AUTO has four letters, so 3 and 4 are the last two and only 2 remains.
  EXPECT_EQ(gaps("AUTO"), (std::vector<int>{2}));
  // In a three-letter word position 2 is among the last two as well, but it is kept, or the word
  // would have no gap.
  EXPECT_EQ(gaps("PES"), (std::vector<int>{2}));
  // Counted in characters and not bytes, since the last letter takes two bytes in UTF-8.
  EXPECT_EQ(gaps("MYŠ"), (std::vector<int>{2}));
  // Of positions 2 to 5, the space at 4 drops out.
  EXPECT_EQ(gaps("HOT DOG"), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(gaps("RAKETA"), (std::vector<int>{2, 3, 4}));
}

TEST_F(GameTest, EveryPictureWordGetsALetterGap) {
  int words = 0;
  for (const auto& row : tables().picture_words)
    for (const picture_word& w : row) {
      auto chars = utf8_chars(czech_upper(w.word));
      auto gaps = dopln_gap_candidates(chars);
      ASSERT_FALSE(gaps.empty()) << w.word;
      for (int p : gaps) {
        EXPECT_NE(chars[std::size_t(p - 1)], " ") << w.word;
        EXPECT_GE(p, 2) << w.word;
        // The max keeps the three-letter case: size 3 gives 1, which is raised to 2.
        EXPECT_LE(p, std::max(2, int(chars.size()) - 2)) << w.word;
      }
      ++words;
    }
  EXPECT_EQ(words, 51);  // two a letter, one for Q
}

TEST_F(GameTest, NewWordsNeverRepeatAndFourLettersLoseTheirSecond) {
  open_round(2);
  std::string last;
  int four = 0;
  for (int k = 0; k < 200; ++k) {
    auto* old = eng().first<fight_dopln>();
    ASSERT_NE(old, nullptr);
    std::string word;
    // The _bk copy holds the whole word, while exercise_text_ar has the gap in it.
    for (const auto& c : old->exercise_text_ar_bk) word += c;
    EXPECT_NE(word, last) << k;
    last = word;
    if (old->exercise_text_ar_bk.size() == 4) {
      ++four;
      EXPECT_EQ(old->exercise_text_ar[1], "_") << word;
    }
    EXPECT_EQ(eng().count<pismenko_fg>(), 5);
    int offered = 0;
    for (auto* letter : eng().each<pismenko_fg>()) offered += letter->exercise_text == old->exercise_replace;
    EXPECT_EQ(offered, 1) << word;
    // The old letters go first, so that the five counted in the next pass all belong to the new
    // word.
    eng().destroy_all<pismenko_fg>();
    eng().create<fight_dopln>(0, 0, -10);
    old->destroy();
    game.world.step(1);
  }
  // Without a four-letter word in the 200 the check on the second letter would never have run.
  EXPECT_GT(four, 0);
}

TEST_F(GameTest, AWrongLetterGoesBackRedEachTimeAndThreeEndTheRound) {
  open_round(2);
  auto* task = eng().first<fight_dopln>();
  pismenko_fg* wrong = nullptr;
  for (auto* letter : eng().each<pismenko_fg>())
    if (letter->exercise_text != task->exercise_replace) wrong = letter;
  ASSERT_NE(wrong, nullptr);
  // Read before the first drag, while the letter is still at its starting place.
  float home_x = wrong->x, home_y = wrong->y;
  for (int k = 0; k < 3; ++k) {
    game.world.drag(home_x, home_y, global().display_width / 2, global().display_height / 2, 10);
    game.world.step(2);
    EXPECT_EQ(wrong->drc, 1);
    EXPECT_EQ(wrong->x, home_x);
    EXPECT_EQ(wrong->y, home_y);
    // The same letter is used three times and fills slots 6, 7 and 8, so a wrong drop neither
    // removes nor locks it before the round is over.
    EXPECT_EQ(slot(6 + k), 2);
  }
  game.world.step(1);
  for (auto* letter : eng().each<pismenko_fg>()) EXPECT_TRUE(letter->lock);
  EXPECT_NE(task->exercise_text.find('_'), std::string::npos);  // no word was completed
  game.world.step(controller_fighter_fight::round_end_after + controller_fighter_fight::fade_frames);
  EXPECT_EQ(global().exercise_select_id, 1003);
}

TEST_F(GameTest, ARightLetterCompletesTheWordLocksTheRestAndANewWordFollows) {
  open_round(2);
  auto* task = eng().first<fight_dopln>();
  // The id is kept for the comparison at the end, when the first task may have been replaced and
  // its pointer no longer be usable.
  InstanceId first_task = task->id();
  pismenko_fg* right = nullptr;
  for (auto* letter : eng().each<pismenko_fg>())
    if (letter->exercise_text == task->exercise_replace) right = letter;
  ASSERT_NE(right, nullptr);
  game.world.tap(right->x, right->y);  // a tap is a choice too
  game.world.step(2);
  EXPECT_EQ(slot(6), 1);
  EXPECT_EQ(task->exercise_text_ar, task->exercise_text_ar_bk);
  // The right letter is used up by the word, which leaves four of the five.
  EXPECT_EQ(eng().count<pismenko_fg>(), 4);
  for (auto* letter : eng().each<pismenko_fg>()) EXPECT_TRUE(letter->lock);
  game.world.step(fight_dopln::next_word_after);
  ASSERT_TRUE(eng().exists<fight_dopln>());
  EXPECT_NE(eng().first<fight_dopln>()->id(), first_task);
  EXPECT_EQ(eng().count<pismenko_fg>(), 5);
}

}  // namespace
