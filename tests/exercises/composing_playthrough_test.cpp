// Exercises 1, 4, 7 and 11 played on the whole game from the main menu to the result
// panel and back, the way a child plays them: the word is read off its panel and the
// letters that make it are dragged up, one wrong try on the way. Recorded as driver
// scripts for the real binary (tests/scripts/), which replays them with screenshots.
#include <gtest/gtest.h>

#include <string>

#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "exercises/items/pismenko.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/skladani_pismenek/controller_skladani_pismenek.h"
#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"
#include "exercises/zatoulana_pismenka/controller_zatoulana_pismenka.h"
#include "tests/exercises/play_recorder.h"

using namespace engine;

namespace {

using test_support::Recorder;

template <class Controller>
Controller* task(Recorder& r) {
  return r.eng().template first<Controller>();
}

// Waits for a fresh task with its letters out and the fader gone.
template <class Controller>
void await_letters(Recorder& r, InstanceId previous) {
  ASSERT_TRUE(r.wait_until([&] {
    auto* c = task<Controller>(r);
    return c && c->id() != previous && r.eng().template exists<pismenko>() && !fader_locked(r.eng());
  }));
  r.wait(30);  // a child looks before reaching out
}

// Where position k of the word stands in its panel.
Vec2 place_of(const pismenko_commander& c, int k) {
  const float pitch = word_pitch(c.exercise_text_length);
  return {c.x - pitch * static_cast<float>(c.exercise_text_length) / 2 + pitch / 2 + pitch * static_cast<float>(k), c.y};
}

pismenko* lying(Recorder& r, const std::string& ch) {
  for (auto* l : r.eng().each<pismenko>())
    if (l->exercise_text == ch && !l->exercise_hodl) return l;
  return nullptr;
}

// Drags the letter of position k up to its place in the panel.
void place(Recorder& r, const pismenko_commander& c, int k) {
  pismenko* l = lying(r, c.exercise_text_ar[static_cast<std::size_t>(k)]);
  ASSERT_NE(l, nullptr) << c.exercise_text << " " << k;
  r.drag({l->x, l->y}, place_of(c, k), 14);
  r.wait(12);
}

// One wrong try: the letter that does not come next (or a stray) is dragged up and
// jumps back.
void wrong_try(Recorder& r, const pismenko_commander& c, const std::string& shot_name) {
  for (auto* l : r.eng().each<pismenko>())
    if (l->exercise_text != c.exercise_text_ar[0]) {
      r.drag({l->x, l->y}, place_of(c, 0), 14);
      r.wait(3);
      r.shot(shot_name);
      r.wait(20);
      return;
    }
}

void await_next_task(Recorder& r, InstanceId host) {
  ASSERT_TRUE(r.wait_until(
      [&] { return r.panel_shown() || r.eng().first<controller_procvicovani_playroom>()->id() != host; }, 400));
}

// Exercises 1 and 4 alike: the word's letters in the word's order.
template <class Controller>
void compose_in_order(Recorder& r, const std::string& folder, int done_wait) {
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_letters<Controller>(r, previous);
    Controller& c = *task<Controller>(r);
    previous = c.id();
    InstanceId host = r.eng().first<controller_procvicovani_playroom>()->id();
    if (t == 0) {
      r.shot(folder + "/task_0");
      wrong_try(r, c, folder + "/wrong_jumps_back");
    }
    for (int k = 0; k < c.exercise_text_length; ++k) {
      if (!c.exercise_text_fill_ar[static_cast<std::size_t>(k)].empty()) continue;  // a space stands filled
      place(r, c, k);
      if (t == 0 && k == 0) r.shot(folder + "/first_placed");
    }
    r.wait(done_wait);
    r.shot(folder + "/task_" + std::to_string(t) + "_done");
    await_next_task(r, host);
  }
}

const char* const run_line = "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/";

TEST(Playthrough, ComposingLettersFromTheMenuThroughFiveWordsToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  r.open_tile(1);
  compose_in_order<controller_skladani_pismenek>(r, "composing", 10);
  r.leave_result_panel("composing/panel");
  r.write_or_compare("composing_16x9.script",
                     "# \"Skládání písmenek\" from the main menu through five words to the result panel and\n"
                     "# back to the list, one letter tried too early: tests/exercises/composing_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "composing_16x9.script\n");
}

TEST(Playthrough, TheLetterCurtainFromTheMenuThroughFivePicturesToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  r.open_tile(4);
  compose_in_order<controller_skladani_pismenek_opona>(r, "curtain", 40);  // the curtain open, the picture in
  r.leave_result_panel("curtain/panel");
  r.write_or_compare("curtain_16x9.script",
                     "# \"Písmenková opona\" from the main menu through five pictures to the result panel and\n"
                     "# back to the list, one letter tried too early: tests/exercises/composing_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "curtain_16x9.script\n");
}

TEST(Playthrough, StrayLettersFromTheMenuThroughFiveWordsToTheResultPanel) {
  Recorder r;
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
  r.write_or_compare("stray_16x9.script",
                     "# \"Zatoulaná písmenka\" from the main menu through five words to the result panel and\n"
                     "# back to the list, a stray letter tried first: tests/exercises/composing_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "stray_16x9.script\n");
}

TEST(Playthrough, LetterSearchFromTheMenuThroughFiveLettersToTheResultPanel) {
  Recorder r;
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
  r.write_or_compare("search_16x9.script",
                     "# \"Hledání písmenek\" from the main menu through five letters to the result panel and\n"
                     "# back to the list, one wrong tile on the way: tests/exercises/composing_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "search_16x9.script\n");
}

}  // namespace
