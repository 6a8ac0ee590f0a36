// Exercises 2, 8, 9 and 10 played on the whole game from the main menu to the result
// panel and back, the way a child plays them: letters and syllables tapped and heard,
// cubes joined (one wrong pair first), memory cards turned (one miss first). Recorded as
// driver scripts for the real binary (tests/scripts/), which replays them with shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exercises/cteni_pismenek_a_slov/controller_cteni_pismenek_a_slov.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "exercises/pexeco/pexeso.h"
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"
#include "exercises/slabiky/controller_slabiky.h"
#include "language/letters.h"
#include "tests/exercises/play_recorder.h"
#include "ui/button_nastaveni_lvl.h"
#include "ui/button_nastaveni_toggle.h"

using namespace engine;

namespace {

using test_support::Recorder;

// Ends in the directory's slash because each test appends its own script name and a newline, as in
// "tests/scripts/" + "reading_16x9.script\n".
const char* const run_line = "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/";

// Waits for a fresh task of the exercise, its screen settled, and lets the child look.
template <class Controller>
void await_task(Recorder& r, InstanceId& previous, int look = 40) {
  // Finding a controller is not enough, because the one of the task just finished has the same
  // class. Only an id other than `previous` shows a new task. The lambda returns false while no
  // controller exists. When the wait fails, the assertion leaves this helper only, before
  // `previous` is updated.
  ASSERT_TRUE(r.wait_until([&] {
    auto* c = r.eng().template first<Controller>();
    return c && c->id() != previous && !fader_locked(r.eng());
  }));
  // Stored after the wait, so that the next call refuses this controller and holds out for the one
  // that follows.
  previous = r.eng().template first<Controller>()->id();
  r.wait(look);
}

// A reading tile's x and y are its top left corner, so half the box is added: a tile at x 300 that
// is 100 wide is tapped at 350. Cubes and memory cards are tapped at their own x and y.
Vec2 centre(const pismenko_cteni& t) { return {t.x + t.box_width() / 2, t.y + t.box_height() / 2}; }

// The tiles in reading order: by row, then from the left.
std::vector<pismenko_cteni*> tiles(Recorder& r) {
  auto all = r.eng().each<pismenko_cteni>();
  // Rows are told apart by exact y, so tiles of one row must share it to the last digit. Tiles at
  // (500, 300), (200, 300) and (100, 600) come out with x 200, 500, 100.
  std::ranges::sort(all, [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  return all;
}

TEST(Playthrough, ReadingLettersAndWordsFromTheMenuThroughFiveWordsToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  // The longest words, small letters after the first.
  r.open_tile(2, [&r] {
    auto* level = r.eng().first<button_nastaveni_lvl>();
    auto* capitals = r.eng().first<button_nastaveni_pvp>();
    ASSERT_TRUE(level && capitals);
    // Two separate taps raise the level to the one the shot is named after; the wait after each
    // tap lets the screen react before the next.
    r.tap({level->x, level->y});
    r.wait(20);
    r.tap({level->x, level->y});
    r.wait(20);
    r.tap({capitals->x, capitals->y});
    r.wait(20);
    r.shot("reading/settings_level_3");
  });
  // Zero stands for "no task yet", so the first controller that appears is accepted.
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_task<controller_cteni_pismenek_a_slov>(r, previous);
    r.shot("reading/task_" + std::to_string(t));
    bool first = true;
    // The list is built once, before the first tap, and its pointers are used across all the
    // waits. The tiles therefore have to stay alive until the last one is tapped.
    for (auto* tile : tiles(r)) {
      r.tap(centre(*tile));
      r.wait(25);
      // Taken while the first tile of the first task is still in its turn; `first` drops to false
      // right after, so later tiles add no shot.
      if (t == 0 && first) r.shot("reading/first_letter_speaking");
      first = false;
    }
    r.finish_task();
  }
  r.leave_result_panel("reading/panel");
  r.write_or_compare("reading_16x9.script",
                     "# \"Čtení písmenek a slov\" from the main menu through five words to the result panel and\n"
                     "# back to the list, every letter tapped: tests/exercises/reading_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "reading_16x9.script\n");
}

TEST(Playthrough, SyllablesFromTheMenuThroughFiveSyllablesToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  r.open_tile(9);
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_task<controller_slabiky>(r, previous);
    // Fetched again in every round, since await_task has just waited for a controller with a new
    // id and a reference from the round before would point to the old one.
    auto& c = *r.eng().first<controller_slabiky>();
    r.shot("syllables/task_" + std::to_string(t));
    // The consonant, the vowel, then the whole syllable, each heard to its end.
    for (const std::string* text : {&c.exercise_consonant, &c.exercise_vowel, &c.exercise_syllable})
      for (auto* tile : tiles(r))
        if (tile->exercise_text == *text) {
          // Tiles are matched by text, so their order on the screen does not matter for the order
          // in which they are heard.
          r.tap(centre(*tile));
          r.wait(30);
          if (t == 0 && text == &c.exercise_consonant) r.shot("syllables/consonant_speaking");
          // Together with the 30 before the shot this makes 70 for each part, and the shot falls
          // while the clip is under way.
          r.wait(40);
          // Leaves only the tile loop: one tap for each part, then on to the next part.
          break;
        }
    r.finish_task();
  }
  r.leave_result_panel("syllables/panel");
  r.write_or_compare("syllables_16x9.script",
                     "# \"Písmenka a slabiky\" from the main menu through five syllables to the result panel\n"
                     "# and back to the list, each part tapped: tests/exercises/reading_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "syllables_16x9.script\n");
}

TEST(Playthrough, LetterCubesFromTheMenuThroughFiveTasksToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  r.open_tile(8);
  Engine& e = r.eng();
  InstanceId previous = 0;
  // Finds the first cube further right than the given one. Comparing "same id" with `right` serves
  // both searches: true asks for an equal int_cube_id, false for a different one. The strict x
  // test rules out the cube itself and its own column, so the given cube has to be on the left.
  // The result is null when nothing fits.
  auto partner = [&](const usp_interactiver_k* cube, bool right) -> usp_interactiver_k* {
    for (auto* c : e.each<usp_interactiver_k>())
      if (c->x > cube->x && (c->int_cube_id == cube->int_cube_id) == right) return c;
    return nullptr;
  };
  for (int t = 0; t < 5; ++t) {
    await_task<controller_pismenkove_kosticky>(r, previous);
    // Remembered before any cube is joined, because the change of this id is how the end of the
    // loop body notices that the next task has begun.
    InstanceId host = e.first<controller_procvicovani_playroom>()->id();
    if (t == 0) {
      r.shot("cubes/task_0");
      // A wrong pair, looked at with the line drawn: both cubes stay.
      auto* a = e.first<usp_interactiver_k>();
      auto* wrong = partner(a, false);
      r.press({a->x, a->y});
      // Twelve even steps from cube to cube: from x 400 to x 1600, k = 3 gives 700 and k = 12
      // lands exactly on 1600. The button stays down, so the line is still drawn for the shot; the
      // release follows it.
      for (int k = 1; k <= 12; ++k) r.move({a->x + (wrong->x - a->x) * k / 12, a->y + (wrong->y - a->y) * k / 12});
      r.shot("cubes/joining_line");
      r.release({wrong->x, wrong->y});
      r.wait(20);
      r.shot("cubes/wrong_pair_stays");
    }
    // The pairs from the left; the second one the other way round, small to capital.
    for (int pair = 0; pair < 3; ++pair) {
      auto all = e.each<usp_interactiver_k>();
      // The cubes are listed again for each pair, because a joined pair has to be gone by then;
      // otherwise the leftmost cube would be the same one again.
      auto* big = *std::ranges::min_element(all, {}, &usp_interactiver_k::x);
      auto* small = partner(big, true);
      ASSERT_NE(small, nullptr);
      // Only the middle pair is dragged from right to left, so a single task covers both
      // directions of joining.
      if (pair == 1) r.drag({small->x, small->y}, {big->x, big->y}, 16);
      else r.drag({big->x, big->y}, {small->x, small->y}, 16);
      r.wait(20);
    }
    r.shot("cubes/task_" + std::to_string(t) + "_done");
    // There is no finish_task here: the third pair completes the task by itself. The wait ends
    // with a new host or, after the fifth task, with the result panel, when no further host is to
    // be expected.
    ASSERT_TRUE(r.wait_until([&] { return r.panel_shown() || e.first<controller_procvicovani_playroom>()->id() != host; }, 300));
  }
  r.leave_result_panel("cubes/panel");
  r.write_or_compare("cubes_16x9.script",
                     "# \"Písmenkové kostičky\" from the main menu through five tasks to the result panel and\n"
                     "# back to the list, one wrong pair first: tests/exercises/reading_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "cubes_16x9.script\n");
}

TEST(Playthrough, LetterMemoryFromTheMenuThroughFiveTablesToTheResultPanel) {
  Recorder r;
  r.open_exercise_list();
  r.open_tile(10);
  Engine& e = r.eng();
  InstanceId previous = 0;
  // A negative timer is one that is not running. Both are asked, since a miss goes on from judging
  // to turning back, and the next card may be tapped only when neither is pending. The controller
  // is looked up at each poll.
  auto judged = [&] {
    return r.wait_until([&] {
      auto* c = e.first<controller_pexeco>();
      return c->timer_left(controller_pexeco::timer_judge) < 0 && c->timer_left(controller_pexeco::timer_turn_back) < 0;
    });
  };
  for (int t = 0; t < 5; ++t) {
    await_task<controller_pexeco>(r, previous, 20);
    if (t == 0) {
      r.shot("memory/task_0");
      // A miss: two different letters, seen up, then turned back.
      auto cards = e.each<pexeso>();
      auto* a = cards[0];
      // Takes the first card whose id differs from that of card 0: with ids 3, 3, 5 it is the
      // third card. The table must hold at least two different ids for the search to find one.
      auto* b = *std::ranges::find_if(cards, [&](auto* c) { return c->pexeso_id != a->pexeso_id; });
      r.tap({a->x, a->y});
      r.wait(30);
      r.tap({b->x, b->y});
      r.wait(40);
      r.shot("memory/two_up");
      ASSERT_TRUE(judged());
      r.wait(15);
    }
    // A matched pair leaves the table once judged, so each pass takes two cards away and the list
    // is built anew. Pointers from the pass before must not be used again.
    while (e.exists<pexeso>()) {
      auto cards = e.each<pexeso>();
      auto* a = cards[0];
      // Without `c != a` the search would stop at card 0 itself, which naturally has its own id.
      auto* b = *std::ranges::find_if(cards, [&](auto* c) { return c != a && c->pexeso_id == a->pexeso_id; });
      r.tap({a->x, a->y});
      r.wait(30);
      r.tap({b->x, b->y});
      ASSERT_TRUE(judged());
      r.wait(15);
      // Ten cards left after four pairs means the first table began with 18.
      if (t == 0 && e.count<pexeso>() == 10) r.shot("memory/four_pairs_found");
    }
    r.shot("memory/task_" + std::to_string(t) + "_cleared");
    r.finish_task();
  }
  r.leave_result_panel("memory/panel");
  r.write_or_compare("memory_16x9.script",
                     "# \"Písmenkové pexeso\" from the main menu through five tables to the result panel and\n"
                     "# back to the list, one miss first: tests/exercises/reading_playthrough_test.cpp\n"
                     "# recorded it on seed 1.\n" +
                         std::string(run_line) + "memory_16x9.script\n");
}

}  // namespace
