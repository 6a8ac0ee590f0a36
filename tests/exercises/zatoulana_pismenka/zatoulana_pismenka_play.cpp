// "Zatoulaná písmenka" played the way a child plays it: a stray tried first, then the
// word in a free order, from the main menu to the result panel and back: its solver for
// the play-through table (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_zatoulana_pismenka(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(11);
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_letters<controller_zatoulana_pismenka>(r, previous);
    auto& c = *task<controller_zatoulana_pismenka>(r);
    previous = c.id();
    InstanceId host = r.eng().first<controller_procvicovani_playroom>()->id();
    if (t == 0) {
      r.shot("stray/task_0");
      // A stray letter first: no place of the word takes it.
      for (auto* l : r.eng().each<pismenko>())
        if (std::ranges::find(c.exercise_text_ar, l->exercise_text) == c.exercise_text_ar.end()) {
          r.drag({l->x, l->y}, place_of(c, 0), 14);
          r.wait(3);
          r.shot("stray/stray_jumps_back");
          r.wait(20);
          break;
        }
    }
    // The order is free: the last letter first, then from the left.
    place(r, c, c.exercise_text_length - 1);
    if (t == 0) r.shot("stray/last_first");
    for (int k = 0; k + 1 < c.exercise_text_length; ++k) place(r, c, k);
    r.wait(25);
    r.shot("stray/task_" + std::to_string(t) + "_done");
    await_next_task(r, host);
  }
  r.leave_result_panel("stray/panel");
}
