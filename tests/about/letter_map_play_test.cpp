// A child plays two exercises, learning one letter through and missing a balloon in each
// balloon task; then a parent opens the letter map from the about page through the
// parental gate, reads the summary line and taps an unsure letter for its counts.
// Recorded at the three display shapes as driver scripts for the real binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "about/button_mapa.h"
#include "about/button_mapa_pismen.h"
#include "about/controller_mapa_pismen.h"
#include "about/controller_parental_gate.h"
#include "about/letter_map_text.h"
#include "about/letter_sheet.h"
#include "about/mapa_pismeno.h"
#include "about/parental_gate_button.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_shower.h"
#include "tests/exercises/play_recorder.h"
#include "tests/exercises/play_steps.h"
#include "tests/exercises/writing_kit/finger_path.h"
#include "ui/button_menu_plus.h"
#include "ui/button_menu_procvicovani.h"
#include "ui/button_menu_start.h"
#include "ui/button_menu_uceni.h"
#include "ui/procvicovani_parent.h"

using namespace engine;

namespace {

using test_support::bring_into_view;
using test_support::Recorder;
using test_support::tap_first;
using test_support::tap_on;

// Shape gives the parameterised test a display size and a name that ends up in the picture folder,
// the script's file name and the test's own name. The helpers drive one Recorder: open_tile goes
// from the exercise list to a playroom, play_learning and pop_each_balloon play what is there, and
// type_answer gets through the gate. The order matters, since the two exercises fill the letter
// record in global().pismena that the map and the closing checks read.
struct Shape {
  Size display;
  const char* name;
};


// Needs the exercise list on the screen, as the tile is looked up among the live instances. It
// returns void because gtest's ASSERT macros require that.
void open_tile(Recorder& r, int id) {
  procvicovani_parent* tile = nullptr;
  for (auto* t : r.eng().each<procvicovani_parent>())
    if (t->category_id == id) tile = t;
  ASSERT_NE(tile, nullptr);
  bring_into_view(r, tile->x, 450);
  tap_on(r, tile);
  r.wait(110);
  tap_first<button_menu_start>(r);
  r.expect_screen("procvicovani_playroom");
}

// Balloons as a child pops them: with `miss_first` one wrong balloon, then right ones,
// each clear of the others, until the continue button is free.
void pop_each_balloon(Recorder& r, bool miss_first) {
  // Holds the kind of balloon wanted next: false picks a wrong one, true a right one. With
  // miss_first it starts false, so a balloon with bl_true set is skipped and a wrong one tapped;
  // the first tap turns it true, and from then on only right ones pass.
  bool missed = !miss_first;
  const float h = global().display_height;
  // The condition does the playing: each poll taps at most one balloon and returns false, so the
  // next poll sees fresh positions and locks.
  ASSERT_TRUE(r.wait_until(
      [&] {
        if (r.next_free()) return true;
        for (auto* b : r.eng().each<usp_interactiver_b>()) {
          // Only balloons in a band of the lower half count: for a height of 1080, y from 540 to
          // 930.
          if (b->lock || b->y > h - 150 || b->y < h / 2 || b->bl_true != missed) continue;
          bool clear = true;
          // The tap goes to the balloon's centre, so that point must lie in no other balloon's
          // shape, or the other might take it. Overlapping edges do not matter.
          for (auto* other : r.eng().each<usp_interactiver_b>())
            if (other != b && other->world_shape().contains(b->x, b->y)) clear = false;
          if (!clear) continue;
          r.tap({b->x, b->y});
          missed = true;
          return false;
        }
        return false;
      },
      6000));
}

void play_learning(Recorder& r, const std::string& dir) {
  Engine& e = r.eng();
  // Looks the controller up at every poll, and the null check in the wait covers a moment when
  // there is none.
  auto learning = [&e] { return e.first<controller_ucime_se_pismenka>(); };
  for (int stage = 0; stage < 5; ++stage) {
    ASSERT_TRUE(r.wait_until([&] { return learning() && learning()->exercise_stage == stage; })) << stage;
    r.wait(150);
    switch (stage) {
      case 0:
        r.wait(300);
        break;
      case 1: {
        // The letter is traced only once the ai_shower instance is gone.
        ASSERT_TRUE(r.wait_until([&] { return !e.exists<ai_shower>(); }, 3000));
        ai_ghost& ghost = *e.first<ai_ghost>();
        // The ghost's position is the middle of its path box, while the finger path is laid out
        // from the box's top left corner.
        const Vec2 origin{ghost.x - ai_ghost::path_half_box, ghost.y - ai_ghost::path_half_box};
        for (const auto& stroke : writing_test::finger_path(ghost.letter(), origin, writing_test::Hand{6, 4, 2}))
          r.trace(stroke);
        r.wait(30);
        r.shot(dir + "learning_traced");
        r.press_next();
        r.wait(60);
        break;
      }
      case 2:
        // One right card is enough; the break leaves this loop, not the switch.
        for (auto* card : e.each<usp_interactiver>())
          if (card->int_true) {
            r.tap({card->x, card->y});
            break;
          }
        r.wait(40);
        break;
      case 3:
        // No miss here: the test later expects the learnt letter to be at level sure.
        pop_each_balloon(r, false);
        break;
      default:
        // Unlike the cards, every tile with int_true is tapped, with a pause after each.
        for (auto* tile : e.each<usp_interactiver_p>())
          if (tile->int_true) {
            r.tap({tile->x, tile->y});
            r.wait(30);
          }
        break;
    }
    r.finish_task();
  }
}

// Types the gate's answer key by key, as an adult would.
void type_answer(Recorder& r) {
  // The sum differs from gate to gate, so it is read from the open one. A sum of 125 becomes taps
  // on keys 1, 2 and 5.
  const int sum = r.eng().first<controller_parental_gate>()->pgw_number_final;
  for (char digit : std::to_string(sum)) {
    for (auto* b : r.eng().each<parental_gate_button>())
      if (b->gw_button == digit - '0') tap_on(r, b);
    r.wait(12);
  }
}

struct LetterMapPlay : ::testing::TestWithParam<Shape> {};

TEST_P(LetterMapPlay, TwoExercisesThenTheGateThenTheMapWithItsSummaryAndColours) {
  const Shape shape = GetParam();
  Recorder r(shape.display);
  Engine& e = r.eng();
  const std::string dir = std::string("letter_map_") + shape.name + "/";
  r.wait(220);
  tap_first<button_menu_uceni>(r);
  tap_first<button_menu_procvicovani>(r);
  r.expect_screen("procvicovani_seznam");
  r.shot(dir + "list");

  open_tile(r, 3);
  // Copied before play starts, because the letter is checked long after this exercise has been
  // left.
  const std::string learnt = e.first<controller_ucime_se_pismenka>()->exercise_letter;
  play_learning(r, dir);
  r.leave_result_panel(dir + "learning_panel");

  open_tile(r, 6);
  for (int task = 0; task < 5; ++task) {
    // Each task starts with balloons present and the fader unlocked, so that the first tap is not
    // made during a transition.
    ASSERT_TRUE(r.wait_until([&] { return e.exists<usp_interactiver_b>() && !fader_locked(e); })) << task;
    pop_each_balloon(r, true);
    r.finish_task();
  }
  r.leave_result_panel(dir + "balloons_panel");
  r.wait(30);
  r.shot(dir + "list_with_practice");  // the list now offers to practise the unsure letters

  tap_first<button_zpet>(r);  // to the submenu
  tap_first<button_zpet>(r);  // to the main menu
  tap_first<button_menu_plus>(r, 130);
  r.expect_screen("plus");
  r.shot(dir + "about");
  tap_first<button_mapa_pismen>(r, 20);
  ASSERT_TRUE(e.exists<controller_parental_gate>());
  r.shot(dir + "gate");
  type_answer(r);
  // The gate judges only after the keypad is left alone, then shows its verdict; the rest of the
  // wait covers the change of screen.
  r.wait(controller_parental_gate::judge_after + controller_parental_gate::verdict_shown_for + 130);
  r.expect_screen("mapa_pismen");
  r.shot(dir + "map");

  // A reference, not a copy, so the last check on it sees the live record after the reset
  // question.
  const letter_record& record = global().pismena;
  EXPECT_EQ(record.level(learnt), letter_level::sure) << learnt;
  const auto shaky = record.shaky_letters();
  ASSERT_FALSE(shaky.empty());
  // Built from the same record and day as the map's, so the whole line must be found on the screen
  // word for word.
  const std::string summary = letter_map_summary(record, global().today);
  EXPECT_NE(summary.find("jistá: "), std::string::npos);
  EXPECT_NE(summary.find(learnt), std::string::npos);
  EXPECT_NE(r.game.world.text(summary), nullptr) << summary;
  mapa_pismeno* tile = nullptr;
  for (auto* t : e.each<mapa_pismeno>())
    if (t->mapa_letter == shaky[0]) tile = t;
  tap_on(r, tile);
  r.wait(10);
  EXPECT_EQ(e.first<controller_mapa_pismen>()->mapa_selected, shaky[0]);
  r.shot(dir + "map_letter");

  // Searches anew at each call, since the reset question changes which buttons exist.
  auto button = [&e](button_mapa::role role) -> button_mapa* {
    for (auto* b : e.each<button_mapa>())
      if (b->mapa_role == role) return b;
    return nullptr;
  };
  tap_on(r, button(button_mapa::role::print));
  r.wait(10);
  EXPECT_TRUE(std::filesystem::exists(r.game.dir.path() / letter_sheet_name));
  r.shot(dir + "printed");
  tap_on(r, button(button_mapa::role::reset));
  r.wait(10);
  EXPECT_TRUE(e.first<controller_mapa_pismen>()->mapa_confirm);
  r.shot(dir + "reset_question");
  tap_on(r, button(button_mapa::role::reset_no));
  r.wait(10);
  EXPECT_FALSE(record.empty());  // kept: the parent said no
  // Comes last so that the script holds the whole play. For 16x9 the file is
  // letter_map_16x9.script and its header says 1920x1080.
  r.write_or_compare(std::string("letter_map_") + shape.name + ".script",
                     "# Two exercises (\"Učíme se písmenka\" through, balloons with a miss in every task), then the\n"
                     "# about page, the parental gate and the letter map with one unsure letter tapped:\n"
                     "# tests/about/letter_map_play_test.cpp recorded it on seed 1.\n"
                     "# Run: ./play --headless --display " +
                         std::to_string(shape.display.w) + "x" + std::to_string(shape.display.h) +
                         " --seed 1 --script tests/scripts/letter_map_" + shape.name + ".script\n");
}

// The names become part of the gtest test names, which allow only letters, digits and underscores,
// hence 16x9 and not 16:9.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterMapPlay,
                         ::testing::Values(Shape{{1920, 1080}, "16x9"}, Shape{{1440, 1080}, "4x3"},
                                           Shape{{2160, 1080}, "2x1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
