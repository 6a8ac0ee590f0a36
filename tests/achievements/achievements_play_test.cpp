// A child earns an achievement and looks at it: the balloon exercise played from the
// main menu to its result panel, the toast on the list, the record book with its one
// earned card among the others, then the about page and its parental gate, once
// answered wrong and once right. Recorded at the three display shapes as driver
// scripts for the real binary, which replays them with their screenshots.
#include <gtest/gtest.h>

#include <string>

#include "about/button_external.h"
#include "about/controller_parental_gate.h"
#include "about/parental_gate_button.h"
#include "achievements/controller_achiever.h"
#include "achievements/controller_procvicovani_seznam_zakovska.h"
#include "exercises/items/usp_interactiver_b.h"
#include "tests/exercises/play_recorder.h"
#include "tests/exercises/play_steps.h"
#include "ui/button_menu_plus.h"
#include "ui/button_menu_postup.h"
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

// Cards and tiles are tapped in the middle third of the screen.
float a_third() { return static_cast<float>(global().display_width) / 3; }

struct Shape {
  Size display;
  const char* name;
};



// Drags a sideways list until x (a point of the strip) stands in the middle third.
// Types the gate's answer, or a wrong one, key by key as an adult would, and waits for the verdict.
void answer(Recorder& r, bool right) {
  int sum = r.eng().first<controller_parental_gate>()->pgw_number_final;
  for (char digit : std::to_string(right ? sum : sum + 1)) {
    for (auto* b : r.eng().each<parental_gate_button>())
      if (b->gw_button == digit - '0') tap_on(r, b);
    r.wait(12);
  }
  r.wait(controller_parental_gate::judge_after + 10);
}

struct AchievementsPlay : ::testing::TestWithParam<Shape> {};

TEST_P(AchievementsPlay, ABalloonRoundTheToastTheRecordBookAndTheGateBeforeALink) {
  const Shape shape = GetParam();
  Recorder r(shape.display);
  Engine& e = r.eng();
  const std::string dir = std::string("achievements_") + shape.name + "/";
  r.wait(220);
  tap_first<button_menu_uceni>(r);
  tap_first<button_menu_procvicovani>(r);
  r.expect_screen("procvicovani_seznam");
  procvicovani_parent* tile = nullptr;
  for (auto* t : e.each<procvicovani_parent>())
    if (t->category_id == 6) tile = t;
  ASSERT_NE(tile, nullptr);
  bring_into_view(r, tile->x, a_third());
  tap_on(r, tile);
  r.wait(110);
  tap_first<button_menu_start>(r);
  r.expect_screen("procvicovani_playroom");
  for (int task = 0; task < 5; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return e.exists<usp_interactiver_b>() && !fader_locked(e); })) << task;
    test_support::pop_balloons(r, false);
    r.finish_task();
  }
  r.leave_result_panel(dir + "panel");

  auto* announcer = e.first<controller_achiever>();
  ASSERT_TRUE(r.wait_until([&] { return announcer->achiev_phase == controller_achiever::shown; }, 200));
  EXPECT_EQ(announcer->achiev_id, 4);
  r.wait(20);
  r.shot(dir + "toast");
  ASSERT_TRUE(r.wait_until([&] { return announcer->achiev_phase == controller_achiever::hidden; }, 300));

  tap_first<button_zpet>(r);  // to the submenu
  tap_first<button_zpet>(r);  // to the main menu
  tap_first<button_menu_postup>(r, 130);
  r.expect_screen("procvicovani_seznam_zakovska");
  r.shot(dir + "book_start");
  bring_into_view(r, controller_procvicovani_seznam_zakovska::card_x(4), a_third());
  r.shot(dir + "book_earned");
  tap_first<button_zpet>(r);

  tap_first<button_menu_plus>(r, 130);
  r.expect_screen("plus");
  r.shot(dir + "about_top");
  const float h = global().display_height, w = global().display_width;
  while (e.camera().y < 1900 - h / 2) {  // to the letter's end and the thanks
    r.drag({w / 2, h - 300}, {w / 2, h - 500}, 12);
    r.wait(90);
  }
  r.shot(dir + "about_thanks");
  auto* link = e.each<button_external>().at(0);
  while (link->y - e.camera().y > h - 150) {
    r.drag({w / 2, h - 200}, {w / 2, 200}, 12);
    r.wait(90);
  }
  r.shot(dir + "about_apps");
  tap_on(r, link);
  r.wait(20);
  ASSERT_TRUE(e.exists<controller_parental_gate>());
  r.shot(dir + "gate");
  answer(r, false);
  r.shot(dir + "gate_wrong");
  r.wait(40);
  EXPECT_FALSE(e.exists<controller_parental_gate>());
  EXPECT_TRUE(r.game.world.backend.opened_urls.empty());
  r.shot(dir + "gate_closed");  // the page at its top: no link where a key was
  r.wait(controller_parental_gate::locked_for);
  while (link->y - e.camera().y > h - 150) {
    r.drag({w / 2, h - 200}, {w / 2, 200}, 12);
    r.wait(90);
  }
  tap_on(r, link);
  r.wait(20);
  ASSERT_TRUE(e.exists<controller_parental_gate>());
  answer(r, true);
  r.shot(dir + "gate_right");
  r.wait(40);
  EXPECT_EQ(r.game.world.backend.opened_urls, std::vector<std::string>{link->external_url});
  r.shot(dir + "about_after_link");
  tap_first<button_zpet>(r);
  r.expect_screen("menu");

  std::string size = std::to_string(shape.display.w) + "x" + std::to_string(shape.display.h);
  r.write_or_compare(std::string("achievements_") + shape.name + ".script",
                     "# \"Písmenkové balónky\" played to its result panel, the achievement's toast, the record\n"
                     "# book, and the about page with its parental gate answered wrong, then right:\n"
                     "# tests/achievements/achievements_play_test.cpp recorded it on seed 1.\n"
                     "# Run: ./play --headless --display " + size + " --seed 1 --script tests/scripts/achievements_" +
                         shape.name + ".script\n");
}

INSTANTIATE_TEST_SUITE_P(Shapes, AchievementsPlay,
                         ::testing::Values(Shape{{1920, 1080}, "16x9"}, Shape{{1440, 1080}, "4x3"},
                                           Shape{{2160, 1080}, "2x1"}),
                         [](const auto& info) { return std::string("at_") + info.param.name; });

}  // namespace
