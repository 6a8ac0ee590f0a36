// The ladder's progress and its list: the progression rule keeps the ladder's shape,
// the tiles show it, and the camera opens near the tournament that is next.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_world.h"
#include "tournament/controller_procvicovani_seznam_fighter.h"
#include "tournament/fighter_progress.h"
#include "tournament/procvicovani_fight.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// The fill also locks the bonus gate's entry, so entry 0 is the only one that can be played.
fighter_ladder first_start() {
  fighter_ladder p;
  p.fill(progress_locked);
  p[0] = progress_open;
  return p;
}

// The first `finished` tournaments done with `stars` each, the next one open.
fighter_ladder finished_up_to(int finished, int stars = 5) {
  // Built by the rule under test, one finish after another, because each call opens the entry that
  // the next one finishes. With finished = 3, entries 0 to 2 hold `stars`, entry 3 is open and the
  // rest stay locked. With finished = 20 the last call opens the bonus gate.
  fighter_ladder p = first_start();
  for (int k = 0; k < finished; ++k) fighter_progress_finish(p, k, stars);
  return p;
}

TEST(FighterProgress, TheRuleKeepsTheBestResultAndOpensTheNextTournament) {
  // One call of the rule: `opened` is its expected return value, true only where the call opens
  // the next entry. A replay returns false even when it raises the stored result, as going from 7
  // to 9 does.
  struct Case {
    const char* what;
    fighter_ladder before;
    int k, stars;
    int entry_after, next_after;
    bool opened;
  } cases[] = {
      {"first start, first match", first_start(), 0, 4, 4, progress_open, true},
      {"no star still finishes it", first_start(), 0, 0, 0, progress_open, true},
      {"a lower replay keeps the best", finished_up_to(3, 7), 1, 2, 7, 7, false},
      {"a better replay raises it", finished_up_to(3, 7), 1, 9, 9, 7, false},
      {"gold", finished_up_to(5, 3), 5, 9, 9, progress_open, true},
  };
  for (auto& c : cases) {
    // The rule changes the ladder in place, so it runs on a copy and c.before stays as the base
    // for the entry by entry comparison.
    fighter_ladder p = c.before;
    EXPECT_EQ(fighter_progress_finish(p, c.k, c.stars), c.opened) << c.what;
    EXPECT_EQ(p[static_cast<std::size_t>(c.k)], c.entry_after) << c.what;
    EXPECT_EQ(p[static_cast<std::size_t>(c.k) + 1], c.next_after) << c.what;
    EXPECT_TRUE(fighter_progress_valid(p)) << c.what;
    // Locked is less than open, and open is less than any star count, so this one comparison
    // catches both lost stars and an entry that closed again.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_GE(p[i], c.before[i]) << c.what << " entry " << i;
  }
}

TEST(FighterProgress, FinishingTournamentTwentyOpensTheGateForGoodAndTheBonusChangesNothing) {
  // Entries 0 to 18 are finished here, which leaves the last tournament open and the gate still
  // locked.
  fighter_ladder p = finished_up_to(19);
  EXPECT_EQ(p[19], progress_open);
  EXPECT_EQ(p[fighter_bonus_gate], progress_locked);
  // One star is enough, since the gate depends on finishing and not on the result.
  EXPECT_TRUE(fighter_progress_finish(p, 19, 1));
  EXPECT_EQ(p[fighter_bonus_gate], progress_open);
  EXPECT_TRUE(fighter_progress_valid(p));
  // Taken after the gate has opened. The four calls below must each return false and leave every
  // entry as it is here.
  fighter_ladder after = p;
  EXPECT_FALSE(fighter_progress_finish(p, fighter_bonus_id, 9));
  EXPECT_FALSE(fighter_progress_finish(p, 19, 0));  // a replay of the last
  EXPECT_FALSE(fighter_progress_finish(p, 20, 9));  // no tournament of that number
  EXPECT_FALSE(fighter_progress_finish(p, 57, 9));
  EXPECT_EQ(p, after);
}

TEST(FighterProgress, ValidLaddersAreARunOfFinishedAtMostOneOpenThenLocked) {
  EXPECT_TRUE(fighter_progress_valid(first_start()));
  fighter_ladder two_open = first_start();
  two_open[3] = progress_open;
  EXPECT_FALSE(fighter_progress_valid(two_open));
  // Entries 0, 1 and 3 stay finished around a locked entry 2, which breaks the unbroken run.
  fighter_ladder gap = finished_up_to(4);
  gap[2] = progress_locked;
  EXPECT_FALSE(fighter_progress_valid(gap));
  // Entry 4 is still open here, so the gate would be a second open entry with locked ones before
  // it.
  fighter_ladder early_gate = finished_up_to(4);
  early_gate[fighter_bonus_gate] = progress_open;
  EXPECT_FALSE(fighter_progress_valid(early_gate));
}

TEST(FighterList, TheCameraOpensNearTheNextTournament) {
  EXPECT_EQ(fighter_tile_x(0), 1100);
  // Tiles 0 to 4 lie 700 apart on average, but tile 5 comes 1600 after tile 4, so a position is
  // not the id times a fixed step.
  EXPECT_EQ(fighter_tile_x(4), 3900);
  EXPECT_EQ(fighter_tile_x(5), 5500);
  EXPECT_EQ(fighter_tile_x(12), 11400);
  EXPECT_EQ(fighter_tile_x(19), 17300);
  // The camera sits 1200 left of the next tile and stops at the list's start: 1100 - 1200 would be
  // -100, so it is 0. With twelve finished it is 11400 - 1200 = 10200.
  EXPECT_EQ(fighter_list_camera(first_start(), 1920), 0);
  EXPECT_EQ(fighter_list_camera(finished_up_to(1), 1920), 600);
  EXPECT_EQ(fighter_list_camera(finished_up_to(12), 1920), 10200);
  // With nothing left to play the view stops where its right edge meets the list's end at 19500,
  // so a wider display gives a smaller camera x.
  EXPECT_EQ(fighter_list_camera(finished_up_to(20), 1920), 19500 - 1920);
  EXPECT_EQ(fighter_list_camera(finished_up_to(20), 2160), 19500 - 2160);
}

TEST(FighterList, HeadersUnlockWhenTheirGroupsFirstTournamentCanBeReached) {
  fighter_ladder p = finished_up_to(4);  // entry 4 open, 5 locked
  EXPECT_FALSE(fighter_header_locked(p, 1));
  EXPECT_TRUE(fighter_header_locked(p, 2));
  EXPECT_TRUE(fighter_header_locked(finished_up_to(3), 1));
  // Header 4 needs the last tournament finished, which is also what opens the gate.
  EXPECT_TRUE(fighter_header_locked(finished_up_to(19), 4));  // 20 open, not finished
  EXPECT_FALSE(fighter_header_locked(finished_up_to(20), 4));
}

struct FighterListScreen : ::testing::Test {
  GameWorld game;
  // Finds a tile by its id, so the tests don't depend on creation order. It returns null for an id
  // the list did not create.
  procvicovani_fight* tile(int id) {
    for (auto* t : game.eng().each<procvicovani_fight>())
      if (t->category_id == id) return t;
    return nullptr;
  }
};

TEST_F(FighterListScreen, AtFirstStartOnlyTheFirstIsOpen) {
  game.go("procvicovani_seznam_fighter");
  // Twenty tournaments and the bonus.
  EXPECT_EQ(game.eng().count<procvicovani_fight>(), 21);
  EXPECT_EQ(tile(0)->category_diff, "Nezískáno");
  EXPECT_FALSE(tile(0)->button_lock);
  for (int i = 1; i < 20; ++i) {
    EXPECT_EQ(tile(i)->category_diff, "Zamčeno") << i;
    EXPECT_TRUE(tile(i)->button_lock) << i;
    EXPECT_EQ(tile(i)->tint, rgb(0x404040)) << i;
  }
  EXPECT_EQ(tile(fighter_bonus_id)->category_diff, "???");
  EXPECT_TRUE(tile(fighter_bonus_id)->button_lock);
  EXPECT_EQ(game.eng().camera().x, 0);
  game.world.step();
  EXPECT_NE(game.world.text("Z písmenek a vět\npoznávám náš svět."), nullptr);
  EXPECT_NE(game.world.text(controller_procvicovani_seznam_fighter::locked_text), nullptr);
  // No drift: left alone, the ladder stays where it opened.
  game.world.step(600);
  EXPECT_EQ(game.eng().camera().x, 0);
}

TEST_F(FighterListScreen, FinishedAndGoldTilesShowTheirResultAndGoldCannotBeTapped) {
  global_state& g = global();
  // Zero stars must still read as finished, so entries 0 to 2 are set to 0 and entry 1 is then
  // raised to gold.
  g.fighter_progress = finished_up_to(3, 0);
  g.fighter_progress[1] = 9;
  game.go("procvicovani_seznam_fighter");
  EXPECT_EQ(tile(0)->category_diff, "Dokončeno");
  EXPECT_FALSE(tile(0)->button_lock);
  EXPECT_EQ(tile(1)->category_diff, "Dokončeno na zlatou");
  EXPECT_TRUE(tile(1)->button_lock);
  EXPECT_EQ(tile(3)->category_diff, "Nezískáno");
  // Tile positions are in list coordinates and a tap is in screen coordinates, so the camera's x
  // has to be taken off.
  game.world.tap(tile(1)->x - game.eng().camera().x, tile(1)->y);
  // The same 60 frames are enough for the tap on tile 0 below to change the screen, so staying
  // here means the gold tile refused the tap.
  game.world.step(60);
  EXPECT_EQ(game.eng().screen(), "procvicovani_seznam_fighter");
  game.world.tap(tile(0)->x - game.eng().camera().x, tile(0)->y);
  game.world.step(60);
  EXPECT_EQ(game.eng().screen(), "fighter_nastaveni");
  EXPECT_EQ(g.exercise_select_id_fight, 0);
  EXPECT_EQ(g.exercise_select_id, 1000);
  // Choosing a tournament clears the star row, so no result of an earlier match can fill a slot of
  // this one.
  EXPECT_EQ(g.stars_f, std::vector<int>(11, 0));
}

TEST_F(FighterListScreen, AllTwentyFinishedOpenTheBonusAtTheFarEnd) {
  global().fighter_progress = finished_up_to(20, 6);
  game.go("procvicovani_seznam_fighter");
  EXPECT_EQ(game.eng().camera().x, 19500 - 1920);
  EXPECT_EQ(tile(fighter_bonus_id)->category_diff, "\nCo takhle ještě jedno\nrychlé kolo?");
  EXPECT_FALSE(tile(fighter_bonus_id)->button_lock);
  EXPECT_EQ(tile(fighter_bonus_id)->tint, rgb(0xFFD966));
  game.world.step();
  EXPECT_NE(game.world.text("VRINDLA\nje kouzelná!"), nullptr);
}

}  // namespace
