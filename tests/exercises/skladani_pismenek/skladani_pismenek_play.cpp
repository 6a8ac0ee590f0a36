// "Skládání písmenek" played the way a child plays it: the word read off its panel and
// its letters dragged up, one wrong try first, from the main menu to the result panel
// and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_skladani_pismenek(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(1);
  compose_in_order<controller_skladani_pismenek>(r, "composing", 10);
  r.leave_result_panel("composing/panel");
}
