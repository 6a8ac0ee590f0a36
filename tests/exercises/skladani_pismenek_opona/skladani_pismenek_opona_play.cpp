// "Písmenková opona" played the way a child plays it: the word's letters dragged up in
// order, one wrong try first, from the main menu to the result panel and back: its
// solver for the play-through table (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_skladani_pismenek_opona(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(4);
  compose_in_order<controller_skladani_pismenek_opona>(r, "curtain", 40);  // the curtain open, the picture in
  r.leave_result_panel("curtain/panel");
}
