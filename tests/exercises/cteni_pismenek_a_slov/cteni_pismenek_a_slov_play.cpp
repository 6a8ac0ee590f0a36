// "Čtení písmenek a slov" played the way a child plays it: the longest words, every
// letter tapped and heard, from the main menu to the result panel and back: its solver
// for the play-through table (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/button_nastaveni_lvl.h"
#include "ui/button_nastaveni_toggle.h"
#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_cteni_pismenek_a_slov(Recorder& r) {
  r.open_exercise_list();
  // The longest words, small letters after the first.
  r.open_tile(2, [&r] {
    auto* level = r.eng().first<button_nastaveni_lvl>();
    auto* capitals = r.eng().first<button_nastaveni_pvp>();
    ASSERT_TRUE(level && capitals);
    r.tap({level->x, level->y});
    r.wait(20);
    r.tap({level->x, level->y});
    r.wait(20);
    r.tap({capitals->x, capitals->y});
    r.wait(20);
    r.shot("reading/settings_level_3");
  });
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_task<controller_cteni_pismenek_a_slov>(r, previous);
    r.shot("reading/task_" + std::to_string(t));
    bool first = true;
    for (auto* tile : tiles(r)) {
      r.tap(centre(*tile));
      r.wait(25);
      if (t == 0 && first) r.shot("reading/first_letter_speaking");
      first = false;
    }
    r.finish_task();
  }
  r.leave_result_panel("reading/panel");
}
