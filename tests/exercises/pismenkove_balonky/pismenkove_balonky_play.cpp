// "Písmenkové balónky" played the way a child plays it, one balloon missed, from the
// main menu to the result panel and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_pismenkove_balonky(Recorder& r) {
  r.open_exercise_list();
  r.drag({1700, 200}, {200, 200}, 10);  // the list is dragged to the balloons' tile
  r.wait(120);
  r.drag({1700, 200}, {900, 200}, 10);
  r.wait(120);
  r.shot("balloons/list");
  r.tap({505, 540});
  r.wait(110);
  r.shot("balloons/settings");
  r.start_exercise();
  for (int task = 0; task < 5; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return r.eng().exists<usp_interactiver_b>() && !fader_locked(r.eng()); })) << task;
    if (task == 0) {
      r.wait(250);
      r.shot("balloons/rising");
    }
    pop_balloons(r, task == 0, task == 0 ? "balloons/missed" : "");
    r.wait(20);
    r.shot("balloons/task_" + std::to_string(task) + "_done");
    r.finish_task();
  }
  r.leave_result_panel("balloons/panel");
}
