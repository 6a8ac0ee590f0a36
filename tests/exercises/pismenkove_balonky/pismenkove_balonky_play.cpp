// "Písmenkové balónky" played the way a child plays it, one balloon missed, from the
// main menu to the result panel and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "exercises/items/task_prompt.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "language/czech_alphabet.h"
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

// With "Písmena s háčky a čárkami" ticked: five tasks among the 42 letters, a marked one
// among them, its prompt naming it by its clip (ltr_u_kolecko, never ltr_ů).
void play_pismenkove_balonky_hacky(Recorder& r) {
  r.open_exercise_list();
  r.drag({1700, 200}, {200, 200}, 10);
  r.wait(120);
  r.drag({1700, 200}, {900, 200}, 10);
  r.wait(120);
  r.tap({505, 540});
  r.wait(110);
  tick_marked_letters(r, "balloons_hacky/settings");
  r.start_exercise();
  Engine& e = r.eng();
  int marked_tasks = 0;
  for (int task = 0; task < 5; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return e.exists<usp_interactiver_b>() && !fader_locked(e); })) << task;
    const std::string letter = e.first<controller_pismenkove_balonky>()->exercise_text;
    if (is_marked_letter(letter) && ++marked_tasks == 1) {
      r.wait(250);
      r.shot("balloons_hacky/marked_letter_rising");
    }
    pop_balloons(r, false);
    if (is_marked_letter(letter)) {
      EXPECT_TRUE(said(e, named_letter_clip(letter))) << letter;
      for (char c : named_letter_clip(letter)) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << letter;
    }
    r.wait(20);
    r.shot("balloons_hacky/task_" + std::to_string(task) + "_done");
    r.finish_task();
  }
  EXPECT_GE(marked_tasks, 1);
  r.leave_result_panel("balloons_hacky/panel");
}
