// Exercise 8: the pick list and its letter settings, pairs joined either way round, a
// wrong pair left standing, and the one report of the last pair after which nothing
// more is taken.
#include <gtest/gtest.h>

#include <set>

#include "core/global_state.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"
#include "language/letters.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;
using test_support::plays;

namespace {

TEST(CubePickList, ThreeDifferentLettersEachWithItsSmallFormFromTheAllowedOnes) {
  Random r(5);
  const std::string excluded = "ABCDEFGHIJKLMNOPQRSTUV";  // W, X, Y, Z left
  std::set<std::string> seen;
  for (int k = 0; k < 300; ++k) {
    auto list = controller_pismenkove_kosticky::pick_list(r, false, excluded);
    ASSERT_EQ(list.size(), 6u);
    std::set<std::string> capitals;
    for (std::size_t i = 0; i < 6; i += 2) {
      EXPECT_EQ(list[i + 1], v2ss(list[i]));
      EXPECT_EQ(excluded.find(list[i]), std::string::npos) << list[i];
      capitals.insert(list[i]);
      seen.insert(list[i]);
    }
    EXPECT_EQ(capitals.size(), 3u);
  }
  EXPECT_EQ(seen.size(), 4u);
  // Every letter allowed: the excluded set is no matter.
  seen.clear();
  for (int k = 0; k < 300; ++k)
    for (const auto& l : controller_pismenkove_kosticky::pick_list(r, true, excluded)) seen.insert(czech_upper(l));
  EXPECT_EQ(seen.size(), 26u);
  // Two letters left cannot make three pairs: every letter is used, and the draw ends.
  seen.clear();
  for (int k = 0; k < 100; ++k)
    for (const auto& l : controller_pismenkove_kosticky::pick_list(r, false, "ABCDEFGHIJKLMNOPQRSTUVWX")) seen.insert(czech_upper(l));
  EXPECT_GT(seen.size(), 2u);
}

struct CubesTest : ::testing::Test {
  GameWorld game;
  void open(int all_letters = 1, const std::string& excluded = "") {
    global().param_vp_nv = all_letters;
    global().letters_excluded_nw = excluded;
    game.open_exercise(8);
  }
  std::vector<usp_interactiver_k*> cubes() { return game.eng().each<usp_interactiver_k>(); }
  usp_interactiver_k* cube(const std::string& text) {
    for (auto* c : cubes())
      if (c->int_cube_text == text) return c;
    return nullptr;
  }
  void join(usp_interactiver_k* from, usp_interactiver_k* to) { game.world.drag(from->x, from->y, to->x, to->y, 20); }
  controller_procvicovani_playroom& host() { return *game.eng().first<controller_procvicovani_playroom>(); }
};

TEST_F(CubesTest, CapitalsOnTheLeftTheirSmallFormsOnTheRightAndTheSettingsBoxHonoured) {
  open(0, "ABCDEFGHIJKLMNOPQRSTUV");
  ASSERT_EQ(cubes().size(), 6u);
  const float cx = global().display_width / 2;
  std::set<std::string> left, right;
  for (auto* c : cubes()) {
    EXPECT_EQ(c->int_cube_id, syntetizator_char(c->int_cube_text));
    (c->x < cx ? left : right).insert(c->x < cx ? c->int_cube_text : s2v(c->int_cube_text));
    EXPECT_EQ(std::string("WXYZwxyz").find(c->int_cube_text) != std::string::npos, true) << c->int_cube_text;
  }
  EXPECT_EQ(left, right);
  EXPECT_EQ(left.size(), 3u);
  // Touch areas: the drawn 256 square, apart from every neighbour.
  for (auto* a : cubes())
    for (auto* b : cubes())
      if (a != b) {
        EXPECT_FALSE(Engine::overlaps(*a, *b));
      }
}

TEST_F(CubesTest, PairsJoinEitherWayAWrongPairStaysAndTheLastPairReportsOnce) {
  open();
  auto big = [&](int row) {
    std::vector<usp_interactiver_k*> left;
    for (auto* c : cubes())
      if (c->x < global().display_width / 2) left.push_back(c);
    std::sort(left.begin(), left.end(), [](auto* a, auto* b) { return a->y < b->y; });
    return left[static_cast<std::size_t>(row)];
  };
  auto* a = big(0);
  auto* b = big(1);
  // A wrong pair: false, both kept.
  join(a, cube(v2ss(b->int_cube_text)));
  EXPECT_EQ(plays(game.eng(), "false"), 1);
  EXPECT_EQ(cubes().size(), 6u);
  // Let go on empty space, or back on the cube itself: nothing, no sound.
  game.world.drag(a->x, a->y, global().display_width / 2, a->y, 10);
  game.world.tap(a->x, a->y);
  EXPECT_EQ(plays(game.eng(), "false"), 1);
  EXPECT_EQ(plays(game.eng(), "true"), 0);
  // Capital to small, then small to capital.
  join(a, cube(v2ss(a->int_cube_text)));
  EXPECT_EQ(plays(game.eng(), "true"), 1);
  EXPECT_EQ(cubes().size(), 4u);
  join(cube(v2ss(b->int_cube_text)), b);
  EXPECT_EQ(cubes().size(), 2u);
  EXPECT_EQ(global().stars[0], 0);
  auto* c = cubes()[0]->x < cubes()[1]->x ? cubes()[0] : cubes()[1];
  join(c, cube(v2ss(c->int_cube_text)));
  EXPECT_EQ(cubes().size(), 0u);
  game.world.step(1);
  EXPECT_EQ(global().stars[0], 1);
  EXPECT_EQ(plays(game.eng(), "star"), 1);
  game.world.step(60);
  EXPECT_EQ(global().stars[1], 0);  // one report only
  EXPECT_EQ(plays(game.eng(), "star"), 1);
}

TEST_F(CubesTest, NothingIsTakenOnceTheHostLockedBackNorOnTheResultPanel) {
  global().param_vp_nv = 1;
  game.open_exercise(8, {.stars = {1, 1, 1, 1, 0}});
  // The host's star locks Back: a press then chooses no cube.
  host().set_timer(controller_procvicovani_playroom::timer_task_solved, 1);
  game.world.step(1);
  auto* a = cubes()[0];
  game.world.press(a->x, a->y);
  EXPECT_FALSE(game.eng().first<controller_pismenkove_kosticky>()->interactive_press_1);
  game.world.release(a->x, a->y);
  EXPECT_EQ(cubes().size(), 6u);
  // The fifth star brings the panel; the last task's controller stays and keeps quiet.
  game.world.step(110);
  ASSERT_TRUE(host().playroom_win);
  EXPECT_EQ(cubes().size(), 0u);
  game.world.press(300, 300);
  EXPECT_FALSE(game.eng().first<controller_pismenkove_kosticky>()->interactive_press_1);
  game.world.release(300, 300);
  EXPECT_EQ(plays(game.eng(), "false"), 0);
}

TEST_F(CubesTest, WithTheSoundSwitchOffJoiningIsSilent) {
  global().set_volume = 0;
  open();
  auto* a = cubes()[0];
  auto* partner = cube(a->int_cube_text == s2v(a->int_cube_text) ? v2ss(a->int_cube_text) : s2v(a->int_cube_text));
  join(a, partner);
  EXPECT_EQ(cubes().size(), 4u);
  EXPECT_EQ(plays(game.eng(), "true"), 0);
}

}  // namespace
