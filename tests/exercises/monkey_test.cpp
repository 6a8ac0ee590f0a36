// A small child let loose on the exercise screens: taps, scribbles and drags anywhere,
// now and then the Back key, for many frames. Whatever it does, the game stays on a
// known screen, keeps the star row whole and never trips (the sanitized run watches the
// memory while it plays).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/global_state.h"
#include "engine/random.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/scribble.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Every exercise that can be played, each on its own: a new exercise is covered by its
// catalogue row. Whatever the child reaches asks only for pictures and clips that exist.
struct Monkey : ::testing::TestWithParam<int> {};

TEST_P(Monkey, TappingAndScribblingAnywhereNeverBreaksAnExercise) {
  const std::set<std::string> known = {"procvicovani_playroom", "procvicovani_seznam", "submenu", "menu"};
  const int id = GetParam();
  {
    test_support::LogCapture log;
    GameWorld game;
    game.open_exercise(id);
    Random hand(static_cast<std::uint64_t>(100 + id));
    const auto w = static_cast<float>(global().display_width), h = static_cast<float>(global().display_height);
    for (int gesture = 0; gesture < 1500; ++gesture) {
      float x = static_cast<float>(hand.real(0, w)), y = static_cast<float>(hand.real(0, h));
      if (x < 500 && y < 200 && hand.range(0, 9) > 0) continue;  // mostly spares "Ukončit", to get further
      switch (hand.range(0, 9)) {
        case 0:
          if (hand.range(0, 9) == 0) game.world.back();  // rarely: the Back key
          break;
        case 1:
        case 2:
        case 3:
          test_support::scribble(game.world, hand, x, y, w, h);
          break;
        case 4:  // where continue is
          game.world.tap(w - 240, 100);
          break;
        case 5:  // where skip appears
          game.world.tap(w - 240, 250);
          break;
        default:
          game.world.tap(x, y);
          break;
      }
      game.world.step(hand.range(0, 40));
      ASSERT_TRUE(known.count(game.eng().screen())) << game.eng().screen();
      ASSERT_EQ(global().stars.size(), 5u);
      if (game.eng().screen() != "procvicovani_playroom") game.go("procvicovani_playroom");  // it left: back in for more
    }
    EXPECT_EQ(log.count_containing({"Missing "}), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Playable, Monkey, ::testing::ValuesIn(test_support::playable_exercises()),
                         [](const auto& info) { return test_support::exercise_label(info.param); });

}  // namespace
