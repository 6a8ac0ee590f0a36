// "Psaní písmenek" played the way a child plays it: once as it opens, once with the
// stricter check, from the main menu to the result panel and back: its solver for the
// play-through table (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"
#include "exercises/items/task_prompt.h"
#include "exercises/writing_kit/writing_strokes.h"
#include "language/czech_alphabet.h"
#include "tests/exercises/play_steps.h"
#include "ui/button_nastaveni_toggle.h"

using namespace engine;
using namespace test_support;

void play_piseme_pismenka(Recorder& r) {
  r.open_exercise_list();
  r.tap({1600, 540});
  r.wait(110);
  r.start_exercise();
  Engine& e = r.eng();
  for (int task = 0; task < 5; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return e.exists<ai_ghost>() && !fader_locked(e); })) << task;
    if (task == 0) {
      r.wait(60);
      r.shot("writing/demonstration");
    }
    ASSERT_TRUE(r.wait_until([&] { return !e.exists<ai_shower>(); }, 3000));
    if (task == 0) {
      r.shot("writing/model");
      trace_model(r, writing_test::Hand{7, 0, 2, {260, 30}});  // beside the model: not yet
      r.wait(20);
      r.shot("writing/beside");
      r.press_next();
      r.wait(30);
      EXPECT_LT(e.first<ai_painter>()->ai_rate, 40);
      r.shot("writing/failed");
    }
    trace_model(r, writing_test::Hand{6, 4, 2});
    r.wait(20);
    if (task == 0) r.shot("writing/traced");
    r.press_next();  // "Zkontrolovat"
    r.wait(30);
    EXPECT_GE(e.first<ai_painter>()->ai_rate, 40) << task;
    r.shot("writing/task_" + std::to_string(task) + "_passed");
    r.finish_task();
  }
  r.leave_result_panel("writing/panel");
}

// With the stricter check ticked on the settings screen, the first letter is written with
// a stroke left out (half of it, for a letter of one stroke): the grid might take it, the
// check does not, and the stroke to finish blinks on the model while the hint is spoken.
void play_piseme_pismenka_strictly(Recorder& r) {
  r.open_exercise_list();
  r.tap({1600, 540});
  r.wait(110);
  r.expect_screen("procvicovani_nastaveni");
  auto* strict_box = r.eng().first<button_nastaveni_prisna_kontrola>();
  ASSERT_NE(strict_box, nullptr);
  r.tap({strict_box->x + 100, strict_box->y});  // "Přísnější kontrola"
  r.wait(10);
  EXPECT_EQ(global().param_prisna_kontrola, 1);
  r.shot("writing_strict/settings");
  r.start_exercise();
  Engine& e = r.eng();
  for (int task = 0; task < 5; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return e.exists<ai_ghost>() && !fader_locked(e); })) << task;
    // The child watches the demonstration to its end before writing.
    ASSERT_TRUE(r.wait_until([&] { return e.exists<ai_shower>(); }, 120));
    ASSERT_TRUE(r.wait_until([&] { return !e.exists<ai_shower>(); }, 3000));
    EXPECT_TRUE(e.first<ai_painter>()->ai_strict);
    if (task == 0) {
      ai_ghost& ghost = *e.first<ai_ghost>();
      Vec2 origin{ghost.x - ai_ghost::path_half_box, ghost.y - ai_ghost::path_half_box};
      auto path = writing_test::finger_path(ghost.letter(), origin, writing_test::Hand{6, 4, 2});
      int left_out = static_cast<int>(path.size()) - 1;
      if (path.size() > 1) path.pop_back();
      else path[0].resize(path[0].size() / 2);
      for (const auto& stroke : path) r.trace(stroke);
      r.wait(20);
      r.shot("writing_strict/stroke_left_out");
      r.press_next();
      ASSERT_TRUE(r.wait_until([&] { return ghost.highlighted() != ai_ghost::no_highlight; }, 10));
      r.wait(4);
      EXPECT_FALSE(e.first<ai_painter>()->ai_lock);
      EXPECT_EQ(ghost.highlighted(), left_out);
      EXPECT_TRUE(ghost.highlight_lit());
      r.shot("writing_strict/failed_stroke_blinks");
      r.wait(ai_ghost::blink_frames);
      r.shot("writing_strict/failed_stroke_dark");
      ASSERT_TRUE(r.wait_until([&] { return ghost.highlighted() == ai_ghost::no_highlight; }, ai_ghost::highlight_frames));
    }
    trace_model(r, writing_test::Hand{6, 4, 2});
    r.wait(20);
    r.press_next();  // "Zkontrolovat"
    r.wait(30);
    EXPECT_TRUE(e.first<ai_painter>()->ai_lock) << task;
    r.shot("writing_strict/task_" + std::to_string(task) + "_passed");
    r.finish_task();
  }
  r.leave_result_panel("writing_strict/panel");
}

// With "Písmena s háčky a čárkami" ticked: capitals and small letters by turns among the 42,
// a marked letter among them named by its clip, its mark demonstrated last.
void play_piseme_pismenka_hacky(Recorder& r) {
  r.open_exercise_list();
  r.tap({1600, 540});
  r.wait(110);
  tick_marked_letters(r, "writing_hacky/settings");
  r.start_exercise();
  Engine& e = r.eng();
  int marked_tasks = 0;
  for (int task = 0; task < 5; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return e.exists<ai_ghost>() && !fader_locked(e); })) << task;
    const std::string letter = e.first<controller_piseme_pismenka>()->exercise_text;
    const int model = e.first<ai_painter>()->actor_correct;
    EXPECT_EQ(model_capital(model), letter);
    EXPECT_EQ(model >= capital_model_count, task % 2 == 1) << task;  // the small form every other task
    ASSERT_TRUE(r.wait_until([&] { return e.exists<ai_shower>(); }, 120));
    if (is_marked_letter(letter)) {
      r.wait(150);
      r.shot("writing_hacky/demonstration_" + std::to_string(task));  // the mark comes last
    }
    ASSERT_TRUE(r.wait_until([&] { return !e.exists<ai_shower>(); }, 3000));
    if (is_marked_letter(letter)) {
      ++marked_tasks;
      // The child listens to the task to its end: the letter is named by its mark.
      EXPECT_TRUE(r.wait_until([&] { return said(e, named_letter_clip(letter)); }, 600)) << letter;
      r.shot("writing_hacky/marked_model_" + std::to_string(task));
    }
    trace_model(r, writing_test::Hand{6, 4, 2});
    r.wait(20);
    r.press_next();  // "Zkontrolovat"
    r.wait(30);
    EXPECT_GE(e.first<ai_painter>()->ai_rate, 40) << task;
    r.shot("writing_hacky/task_" + std::to_string(task) + "_passed");
    r.finish_task();
  }
  EXPECT_GE(marked_tasks, 1);
  r.leave_result_panel("writing_hacky/panel");
}
