// Exercises 3, 5 (also with the stricter check) and 6 played on the whole game from the
// main menu to the result panel and back, the way a child plays them, recorded as driver
// scripts for the real binary.
// tests/scripts/ keeps the recordings; the binary test replays them with screenshots.
#include <gtest/gtest.h>

#include <string>

#include "exercises/items/task_prompt.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"
#include "exercises/writing_kit/ai_shower.h"
#include "language/czech_alphabet.h"
#include "tests/exercises/play_recorder.h"
#include "ui/button_nastaveni_hacky.h"
#include "ui/button_nastaveni_prisna_kontrola.h"
#include "tests/exercises/writing_kit/finger_path.h"

using namespace engine;

namespace {

using test_support::Recorder;

// Taps right balloons as they come up into the open, clear of any other balloon, until
// the continue button is free. With `miss_first`, taps the first balloon, always wrong.
void pop_balloons(Recorder& r, bool miss_first, const std::string& shot_name = "") {
  bool missed = !miss_first;
  bool shot_taken = shot_name.empty();
  const float h = static_cast<float>(global().display_height);
  ASSERT_TRUE(r.wait_until(
      [&] {
        if (r.next_free()) return true;
        for (auto* b : r.eng().each<usp_interactiver_b>()) {
          if (b->lock || b->y > h - 150 || b->y < h / 2) continue;
          if (b->bl_true != missed) continue;  // the miss first, then only right ones
          bool clear = true;
          for (auto* other : r.eng().each<usp_interactiver_b>())
            if (other != b && other->world_shape().contains(b->x, b->y)) clear = false;
          if (!clear) continue;
          r.tap({b->x, b->y});
          if (!missed) {
            missed = true;
            r.wait(10);
            if (!shot_taken) r.shot(shot_name);
            shot_taken = true;
          }
          return false;
        }
        return false;
      },
      6000));
}

controller_ucime_se_pismenka* learning(Engine& e) { return e.first<controller_ucime_se_pismenka>(); }

// Traces the letter of the model on the screen, the way a child's finger does.
void trace_model(Recorder& r, const writing_test::Hand& hand) {
  ai_ghost& ghost = *r.eng().first<ai_ghost>();
  Vec2 origin{ghost.x - ai_ghost::path_half_box, ghost.y - ai_ghost::path_half_box};
  for (const auto& stroke : writing_test::finger_path(ghost.letter(), origin, hand)) r.trace(stroke);
}


TEST(Playthrough, LearningTheLettersFromTheMenuThroughFiveStagesToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  r.tap({600, 540});
  r.wait(110);
  r.start_exercise();
  Engine& e = r.eng();
  for (int stage = 0; stage < 5; ++stage) {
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
        ASSERT_TRUE(r.wait_until([&] { return !e.exists<ai_shower>(); }, 3000));
        trace_model(r, writing_test::Hand{6, 4, 2});
        r.wait(30);
        r.shot("learning/stage_1_traced");
        r.press_next();  // "Zkontrolovat"
        r.wait(60);
        EXPECT_GE(e.first<ai_painter>()->ai_rate, 40);
        r.shot("learning/stage_1_passed");
        break;
      }
      case 2:
        for (auto* card : e.each<usp_interactiver>())
          if (card->int_true) {
            r.tap({card->x, card->y});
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
        for (auto* tile : e.each<usp_interactiver_p>())
          if (tile->int_true) {
            r.tap({tile->x, tile->y});
            r.wait(30);
          }
        r.shot("learning/stage_4_found");
        break;
    }
    r.finish_task();
  }
  r.leave_result_panel("learning/panel");
  r.write_or_compare("learning_16x9.script",
                     "# \"Učíme se písmenka\" from the main menu through its five stages to the result panel\n"
                     "# and back to the list: tests/exercises/playthrough_test.cpp recorded it on seed 1.\n"
                     "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/learning_16x9.script\n");
}

TEST(Playthrough, WritingLettersFromTheMenuThroughFiveLettersToTheResultPanel) {
  Recorder r;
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
  r.write_or_compare("writing_16x9.script",
                     "# \"Psaní písmenek\" from the main menu through five letters to the result panel and back\n"
                     "# to the list, the first letter once written beside the model: tests/exercises/\n"
                     "# playthrough_test.cpp recorded it on seed 1.\n"
                     "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/writing_16x9.script\n");
}

// With the stricter check ticked on the settings screen, the first letter is written with
// a stroke left out (half of it, for a letter of one stroke): the grid might take it, the
// check does not, and the stroke to finish blinks on the model while the hint is spoken.
TEST(Playthrough, WritingLettersWithTheStricterCheckFailsOnceWithItsReasonThenPasses) {
  Recorder r;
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
  r.write_or_compare("writing_strict_16x9.script",
                     "# \"Psaní písmenek\" with \"Přísnější kontrola\" ticked, from the main menu through five\n"
                     "# letters to the result panel and back to the list; the first letter is written once\n"
                     "# with a stroke left out, which fails and blinks that stroke: tests/exercises/\n"
                     "# playthrough_test.cpp recorded it on seed 1. The tap ticks a saved option, so run it on a\n"
                     "# fresh data folder: ./play --headless --display 1920x1080 --seed 1 --data-dir \"$(mktemp -d)\"\n"
                     "#   --script tests/scripts/writing_strict_16x9.script\n");
}

TEST(Playthrough, LetterBalloonsFromTheMenuThroughFiveTasksToTheResultPanel) {
  Recorder r;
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
  r.write_or_compare("balloons_16x9.script",
                     "# \"Písmenkové balónky\" from the main menu through five tasks to the result panel and\n"
                     "# back to the list, one balloon missed on the way: tests/exercises/playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n"
                     "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/balloons_16x9.script\n");
}

// Ticks "Písmena s háčky a čárkami" on the settings screen the recorder stands on.
void tick_marked_letters(Recorder& r, const std::string& shot) {
  r.expect_screen("procvicovani_nastaveni");
  auto* box = r.eng().first<button_nastaveni_hacky>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->button_text, "Písmena s háčky a čárkami");
  r.tap({box->x + 100, box->y});
  r.wait(10);
  EXPECT_EQ(global().param_hacky[static_cast<std::size_t>(global().exercise_select_id)], 1);
  r.shot(shot);
}

// Whether the clip was started since the task began (its prompt says the letter).
bool said(Engine& e, const std::string& clip) {
  for (const PlayRecord& p : e.audio().started())
    if (p.name == clip) return true;
  return false;
}

TEST(Playthrough, LetterBalloonsWithTheMarkedLettersReachAMarkedLetterAndSayIt) {
  Recorder r;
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
      for (char c : named_letter_clip(letter)) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << letter;  // ltr_c_hacek, not ltr_č
    }
    r.wait(20);
    r.shot("balloons_hacky/task_" + std::to_string(task) + "_done");
    r.finish_task();
  }
  EXPECT_GE(marked_tasks, 1);
  r.leave_result_panel("balloons_hacky/panel");
  r.write_or_compare("balloons_hacky_16x9.script",
                     "# \"Písmenkové balónky\" with \"Písmena s háčky a čárkami\" ticked, from the main menu\n"
                     "# through five tasks, one of them a letter with a mark, to the result panel and back:\n"
                     "# tests/exercises/playthrough_test.cpp recorded it on seed 1. The tap ticks a saved\n"
                     "# option, so run it on a fresh data folder: ./play --headless --display 1920x1080 --seed 1\n"
                     "#   --data-dir \"$(mktemp -d)\" --script tests/scripts/balloons_hacky_16x9.script\n");
}

TEST(Playthrough, WritingWithTheMarkedLettersReachesAMarkedLetterAndItsSmallForm) {
  Recorder r;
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
  r.write_or_compare("writing_hacky_16x9.script",
                     "# \"Psaní písmenek\" with \"Písmena s háčky a čárkami\" ticked, from the main menu through\n"
                     "# five letters, capital and small by turns, one of them with a mark, to the result panel\n"
                     "# and back: tests/exercises/playthrough_test.cpp recorded it on seed 1. The tap ticks a\n"
                     "# saved option, so run it on a fresh data folder: ./play --headless --display 1920x1080\n"
                     "#   --seed 1 --data-dir \"$(mktemp -d)\" --script tests/scripts/writing_hacky_16x9.script\n");
}

}  // namespace
