// The first tournament played on the whole game the way a child plays it, from the
// ladder through its three rounds to the final arc and back, recorded as a driver
// script for the real binary; then the progress read back after a restart.
#include <gtest/gtest.h>

#include <string>

#include "tests/exercises/play_recorder.h"
#include "tournament/controller_fighter_fight.h"
#include "tournament/fight_dopln/fight_dopln.h"
#include "tournament/fight_dopln/pismenko_fg.h"
#include "tournament/fight_lode/usp_interactiver_lod.h"
#include "tournament/fight_strelnice/fight_target.h"
#include "tournament/procvicovani_fight.h"

using namespace engine;

namespace {

using test_support::Recorder;

controller_fighter_fight* match(Engine& e) { return e.first<controller_fighter_fight>(); }

// Waits for the round `round` (1000..1002) to show its game, past the countdown.
void wait_for_round(Recorder& r, int round) {
  ASSERT_TRUE(r.wait_until([&] {
    auto* m = match(r.eng());
    return m && global().exercise_select_id == round && m->target_counter < 0 && r.eng().exists<fight_piece>() &&
           !fader_locked(r.eng());
  }));
}

// The filled slots of the star row.
int filled() {
  int n = 0;
  for (int i = 0; i < 9; ++i) n += global().stars_f[std::size_t(i)] != 0;
  return n;
}

void shoot(Recorder& r, bool miss) {
  Engine& e = r.eng();
  ASSERT_TRUE(r.wait_until([&] {
    auto targets = e.each<fight_target>();
    if (targets.size() != 3) return false;
    for (auto* t : targets)
      if (!t->visible || t->lock) return false;
    return true;
  }));
  r.wait(40);  // the child hears the letter before aiming
  for (auto* t : e.each<fight_target>())
    if ((t->target_ltr == t->target_true) != miss) {
      r.tap({t->x, t->y});
      return;
    }
}

void sail(Recorder& r) {
  Engine& e = r.eng();
  const float w = global().display_width;
  int before = filled();
  ASSERT_TRUE(r.wait_until(
      [&] {
        for (auto* boat : e.each<usp_interactiver_lod>())
          if (boat->bl_true && !boat->bl_lock && boat->x < w - 300 && boat->x > 300) return true;
        return false;
      },
      3000));
  for (auto* boat : e.each<usp_interactiver_lod>())
    if (boat->bl_true && !boat->bl_lock && boat->x < w - 300 && boat->x > 300) {
      r.tap({boat->x, boat->y});
      break;
    }
  r.wait(2);
  EXPECT_EQ(filled(), before + 1);
}

void fill_in(Recorder& r) {
  Engine& e = r.eng();
  ASSERT_TRUE(r.wait_until([&] { return e.exists<fight_dopln>() && e.count<pismenko_fg>() == 5; }));
  r.wait(90);  // the instruction is heard
  auto* task = e.first<fight_dopln>();
  for (auto* letter : e.each<pismenko_fg>())
    if (letter->exercise_text == task->exercise_replace) {
      r.drag({letter->x, letter->y}, {global().display_width / 2, global().display_height / 2}, 30);
      break;
    }
}

TEST(TournamentPlaythrough, TheFirstTournamentFromTheLadderThroughThreeRoundsToTheFinalArc) {
  Recorder r;
  Engine& e = r.eng();
  r.open_activity(890, "procvicovani_seznam_fighter");
  r.shot("tournament/ladder_first_start");
  r.tap({1100, 540});
  r.wait(110);
  r.expect_screen("fighter_nastaveni");
  r.shot("tournament/ready");
  r.tap({960, 540});
  r.wait(110);
  r.expect_screen("fighter_fight");
  r.wait(100);
  r.shot("tournament/countdown");

  wait_for_round(r, 1000);
  for (int volley = 0; volley < 3; ++volley) {
    shoot(r, volley == 1);  // one miss: the child is five
    r.wait(30);
    if (volley == 0) r.shot("tournament/round_1");
  }
  wait_for_round(r, 1001);
  for (int boat = 0; boat < 3; ++boat) {
    sail(r);
    if (boat == 0) r.shot("tournament/round_2");
  }
  wait_for_round(r, 1002);
  for (int word = 0; word < 3; ++word) {
    fill_in(r);
    r.wait(30);
    if (word == 0) r.shot("tournament/round_3");
  }
  ASSERT_TRUE(r.wait_until([&] { return match(e) && match(e)->playroom_win; }, 400));
  ASSERT_TRUE(r.wait_until([&] { return e.exists<button_zpet>(); }, 400));
  r.wait(60);
  r.shot("tournament/final_arc");
  EXPECT_EQ(match(e)->final_stars_couner_bk, 8);
  r.tap({e.first<button_zpet>()->x, e.first<button_zpet>()->y});
  r.wait(110);
  r.expect_screen("procvicovani_seznam_fighter");
  r.shot("tournament/ladder_after");
  EXPECT_EQ(global().fighter_progress[0], 8);
  EXPECT_EQ(global().fighter_progress[1], -1);
  r.write_or_compare("tournament_16x9.script",
                     "# The first letter tournament from the ladder through its three rounds to the final arc\n"
                     "# and back: tests/tournament/tournament_playthrough_test.cpp recorded it on seed 1.\n"
                     "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/tournament_16x9.script\n");

  // The program starts again on the same save file: the trophy, and the next one open.
  std::string data = r.game.dir.path().string();
  test_support::GameWorld again({1920, 1080}, false);
  again.eng().set_data_dir(data);
  again.begin();
  again.world.step(20);
  again.go("procvicovani_seznam_fighter");
  std::vector<procvicovani_fight*> tiles = again.eng().each<procvicovani_fight>();
  EXPECT_EQ(tiles[0]->categoty_state, 8);
  EXPECT_EQ(tiles[0]->category_diff, "Dokončeno");
  EXPECT_EQ(tiles[1]->category_diff, "Nezískáno");
  EXPECT_FALSE(tiles[1]->button_lock);
  EXPECT_EQ(tiles[2]->category_diff, "Zamčeno");
}

}  // namespace
