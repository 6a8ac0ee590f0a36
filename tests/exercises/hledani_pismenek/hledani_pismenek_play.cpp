// "Hledání písmenek" played the way a child plays it, one wrong tile first, from the
// main menu to the result panel and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_hledani_pismenek(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(7);
  Engine& e = r.eng();
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    ASSERT_TRUE(r.wait_until([&] {
      auto* c = e.first<controller_hledani_pismenek>();
      return c && c->id() != previous && !fader_locked(e);
    }));
    previous = e.first<controller_hledani_pismenek>()->id();
    r.wait(30);
    if (t == 0) {
      r.shot("search/task_0");
      for (auto* tile : e.each<usp_interactiver_p>())
        if (!tile->int_true) {
          r.tap({tile->x, tile->y});
          r.wait(30);
          r.shot("search/wrong_tile");
          break;
        }
    }
    for (auto* tile : e.each<usp_interactiver_p>())
      if (tile->int_true) {
        r.tap({tile->x, tile->y});
        r.wait(20);
      }
    r.wait(30);
    r.shot("search/task_" + std::to_string(t) + "_found");
    r.finish_task();
  }
  r.leave_result_panel("search/panel");
}
