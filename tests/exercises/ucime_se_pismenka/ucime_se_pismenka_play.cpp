// "Učíme se písmenka" played the way a child plays it, stage by stage, from the main
// menu to the result panel and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

namespace {

// Null while no controller is on the screen, as can happen between two stages, so the wait below
// tests it before reading the stage.
controller_ucime_se_pismenka* learning(Engine& e) { return e.first<controller_ucime_se_pismenka>(); }

}  // namespace

void play_ucime_se_pismenka(Recorder& r) {
  r.open_exercise_list();
  r.tap({600, 540});
  r.wait(110);
  r.start_exercise();
  Engine& e = r.eng();
  for (int stage = 0; stage < 5; ++stage) {
    // The stage has to match the loop counter, so a stage that failed to earn its star stops the
    // run here instead of being played with the wrong moves.
    ASSERT_TRUE(r.wait_until([&] { return learning(e) && learning(e)->exercise_stage == stage; })) << stage;
    r.wait(150);
    r.shot("learning/stage_" + std::to_string(stage));
    switch (stage) {
      case 0:
        r.wait(300);  // both cards have spoken
        r.tap({e.first<usp_interactiver>()->x, e.first<usp_interactiver>()->y});
        r.wait(60);
        break;
      case 1: {
        // Tracing begins only when the demonstration has gone from the screen; the long limit
        // leaves room for it to finish.
        ASSERT_TRUE(r.wait_until([&] { return !e.exists<ai_shower>(); }, 3000));
        trace_model(r, writing_test::Hand{6, 4, 2});
        r.wait(30);
        r.shot("learning/stage_1_traced");
        r.press_next();  // "Zkontrolovat"
        r.wait(60);
        // Read after the check button and its wait, because the rating belongs to the finished
        // tracing.
        EXPECT_GE(e.first<ai_painter>()->ai_rate, 40);
        r.shot("learning/stage_1_passed");
        break;
      }
      case 2:
        for (auto* card : e.each<usp_interactiver>())
          if (card->int_true) {
            r.tap({card->x, card->y});
            // One card is right in this stage, so the search ends with its tap.
            break;
          }
        r.wait(40);
        r.shot("learning/stage_2_found");
        break;
      case 3:
        pop_balloons(r, false);
        r.shot("learning/stage_3_popped");
        break;
      default:
        // No break after a tap, unlike stage 2: the letter can stand in the word several times,
        // and the stage is done only when all its tiles are found.
        for (auto* tile : e.each<usp_interactiver_p>())
          if (tile->int_true) {
            r.tap({tile->x, tile->y});
            r.wait(30);
          }
        r.shot("learning/stage_4_found");
        break;
    }
    // Shared by all five stages: whatever was played above, the task is closed here and the next
    // stage can come.
    r.finish_task();
  }
  r.leave_result_panel("learning/panel");
}
