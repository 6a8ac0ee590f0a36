// "Písmenkové kostičky" played the way a child plays it, one wrong pair first, from the
// main menu to the result panel and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_pismenkove_kosticky(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(8);
  Engine& e = r.eng();
  InstanceId previous = 0;
  auto partner = [&](const usp_interactiver_k* cube, bool right) -> usp_interactiver_k* {
    for (auto* c : e.each<usp_interactiver_k>())
      if (c->x > cube->x && (c->int_cube_id == cube->int_cube_id) == right) return c;
    return nullptr;
  };
  for (int t = 0; t < 5; ++t) {
    await_task<controller_pismenkove_kosticky>(r, previous);
    InstanceId host = e.first<controller_procvicovani_playroom>()->id();
    if (t == 0) {
      r.shot("cubes/task_0");
      // A wrong pair, looked at with the line drawn: both cubes stay.
      auto* a = e.first<usp_interactiver_k>();
      auto* wrong = partner(a, false);
      r.press({a->x, a->y});
      for (int k = 1; k <= 12; ++k) r.move({a->x + (wrong->x - a->x) * k / 12, a->y + (wrong->y - a->y) * k / 12});
      r.shot("cubes/joining_line");
      r.release({wrong->x, wrong->y});
      r.wait(20);
      r.shot("cubes/wrong_pair_stays");
    }
    // The pairs from the left; the second one the other way round, small to capital.
    for (int pair = 0; pair < 3; ++pair) {
      auto all = e.each<usp_interactiver_k>();
      auto* big = *std::ranges::min_element(all, {}, &usp_interactiver_k::x);
      auto* small = partner(big, true);
      ASSERT_NE(small, nullptr);
      if (pair == 1) r.drag({small->x, small->y}, {big->x, big->y}, 16);
      else r.drag({big->x, big->y}, {small->x, small->y}, 16);
      r.wait(20);
    }
    r.shot("cubes/task_" + std::to_string(t) + "_done");
    ASSERT_TRUE(r.wait_until([&] { return r.panel_shown() || e.first<controller_procvicovani_playroom>()->id() != host; }, 300));
  }
  r.leave_result_panel("cubes/panel");
}
