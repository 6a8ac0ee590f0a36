// Two children on one tablet: a parent adds the second behind the parental gate (a wrong
// answer first, which opens nothing), names her on the on-screen keyboard, and each child
// plays a balloon round, the first to its end, the second leaving it after two tasks.
// Then a new start: the record books show the two apart. Recorded as two driver scripts
// for the real binary, the second run on the first one's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "about/controller_parental_gate.h"
#include "about/parental_gate_button.h"
#include "achievements/controller_achiever.h"
#include "achievements/controller_procvicovani_seznam_zakovska.h"
#include "core/profily.h"
#include "engine/storage.h"
#include "exercises/items/usp_interactiver_b.h"
#include "language/letters.h"
#include "tests/exercises/play_recorder.h"
#include "tests/exercises/play_steps.h"
#include "profiles/button_akce.h"
#include "ui/button_menu_postup.h"
#include "ui/button_menu_procvicovani.h"
#include "ui/button_menu_uceni.h"
#include "ui/button_profil.h"
#include "ui/button_volume_controll.h"
#include "profiles/controller_profil_upravit.h"
#include "profiles/klavesa.h"
#include "profiles/profil_karta.h"
#include "profiles/zvire_volba.h"

using namespace engine;

namespace {

using test_support::Recorder;
using test_support::tap_first;

void tap_and_wait(Recorder& r, const Instance* target, int then_wait = 110) {
  ASSERT_NE(target, nullptr);
  r.tap({target->x - r.eng().camera().x, target->y - r.eng().camera().y});
  r.wait(then_wait);
}

button_akce* button_named(Recorder& r, const std::string& caption) {
  for (auto* b : r.eng().each<button_akce>())
    if (b->button_text == caption) return b;
  return nullptr;
}

profil_karta* card_of(Recorder& r, int slot) {
  for (auto* c : r.eng().each<profil_karta>())
    if (c->profil_slot == slot) return c;
  return nullptr;
}

// Types the gate's answer, or a wrong one, key by key as an adult would, and waits for the
// verdict and the gate's going.
void answer(Recorder& r, bool right) {
  int sum = r.eng().first<controller_parental_gate>()->pgw_number_final;
  for (char digit : std::to_string(right ? sum : sum + 1)) {
    parental_gate_button* key = nullptr;
    for (auto* b : r.eng().each<parental_gate_button>())
      if (b->gw_button == digit - '0') key = b;
    tap_and_wait(r, key, 12);
  }
  r.wait(controller_parental_gate::judge_after + controller_parental_gate::verdict_shown_for + 10);
}

void type(Recorder& r, const std::string& text) {
  for (const std::string& c : utf8_chars(text)) {
    klavesa* key = nullptr;
    for (auto* k : r.eng().each<klavesa>())
      if (k->znak == (c == " " ? c : s2v(c))) key = k;
    tap_and_wait(r, key, 8);
  }
}


// From the main menu into the balloon exercise; `tasks` of its five played, then (when
// fewer than five) Back out of it; back on the main menu at the end.
void balloon_round(Recorder& r, int tasks, const std::string& shot) {
  Engine& e = r.eng();
  tap_first<button_menu_uceni>(r);
  tap_first<button_menu_procvicovani>(r);
  r.expect_screen("procvicovani_seznam");
  r.open_tile(6);
  for (int task = 0; task < tasks; ++task) {
    ASSERT_TRUE(r.wait_until([&] { return e.exists<usp_interactiver_b>() && !fader_locked(e); })) << task;
    test_support::pop_balloons(r, false);
    r.finish_task();
  }
  if (tasks == 5) {
    r.leave_result_panel(shot);
    auto* announcer = e.first<controller_achiever>();
    ASSERT_TRUE(r.wait_until([&] { return announcer->achiev_phase == controller_achiever::shown; }, 200));
    ASSERT_TRUE(r.wait_until([&] { return announcer->achiev_phase == controller_achiever::hidden; }, 300));
  } else {
    ASSERT_TRUE(r.wait_until([&] { return !fader_locked(e); }));
    r.shot(shot);
    tap_first<button_zpet>(r);
    r.expect_screen("procvicovani_seznam");
  }
  tap_first<button_zpet>(r);
  tap_first<button_zpet>(r);
  r.expect_screen("menu");
}

void look_at_book(Recorder& r, const std::string& shot) {
  tap_first<button_menu_postup>(r, 130);
  r.expect_screen("procvicovani_seznam_zakovska");
  const float w = global().display_width;
  while (controller_procvicovani_seznam_zakovska::card_x(4) - r.eng().camera().x > 2 * w / 3) {
    r.drag({w / 2 + 300, 300}, {w / 2 - 300, 300}, 10);
    r.wait(100);
  }
  r.shot(shot);
  tap_first<button_zpet>(r);
  r.expect_screen("menu");
}

void switch_to(Recorder& r, int slot, const std::string& shot) {
  tap_first<button_profil>(r);
  r.expect_screen("profily");
  tap_and_wait(r, card_of(r, slot));
  r.expect_screen("menu");
  EXPECT_EQ(global().profil_aktivni, slot);
  r.shot(shot);
}

const std::string header_note = "# Run: ./play --headless --display 1920x1080 --seed 1 --data-dir DIR --script tests/scripts/";

TEST(ProfilesPlay, ASecondChildIsAddedEachPlaysAndTheirRecordBooksStayApart) {
  Recorder r(Size{1920, 1080});
  Engine& e = r.eng();
  r.wait(220);
  r.shot("profiles/menu_first");
  tap_first<button_profil>(r);
  r.expect_screen("profily");
  r.shot("profiles/chooser_one");

  // A wrong answer opens nothing: the chooser stays.
  tap_and_wait(r, button_named(r, "Přidat dítě"), 20);
  ASSERT_TRUE(e.exists<controller_parental_gate>());
  r.shot("profiles/gate");
  answer(r, false);
  EXPECT_FALSE(e.exists<controller_parental_gate>());
  r.expect_screen("profily");
  r.wait(controller_parental_gate::locked_for);
  tap_and_wait(r, button_named(r, "Přidat dítě"), 20);
  answer(r, true);
  r.wait(80);
  r.expect_screen("profil_upravit");
  r.shot("profiles/editor_empty");
  type(r, "ema");
  zvire_volba* zajic = nullptr;
  for (auto* a : e.each<zvire_volba>())
    if (a->zvire == 3) zajic = a;
  tap_and_wait(r, zajic, 10);
  EXPECT_EQ(e.first<controller_profil_upravit>()->jmeno, "Ema");
  r.shot("profiles/editor_named");
  tap_and_wait(r, button_named(r, "Uložit"));
  r.expect_screen("profily");
  ASSERT_EQ(global().profily.size(), 2u);
  EXPECT_EQ(global().profil_aktivni, 1);
  r.shot("profiles/chooser_two");
  tap_first<button_zpet>(r);
  r.expect_screen("menu");

  balloon_round(r, 5, "profiles/first_panel");
  EXPECT_EQ(global().achiev[4].earned, 1);

  switch_to(r, 2, "profiles/menu_ema");
  EXPECT_EQ(global().achiev[4].earned, 0);
  // Ema's sound switch goes off; it stays hers.
  tap_first<button_volume_controll>(r, 10);
  EXPECT_EQ(global().set_volume, 0);
  balloon_round(r, 2, "profiles/ema_left_early");
  EXPECT_EQ(global().achiev[4].earned, 0);
  switch_to(r, 1, "profiles/menu_back_to_first");
  EXPECT_EQ(global().set_volume, 1);
  switch_to(r, 2, "profiles/menu_ema_again");
  EXPECT_EQ(global().set_volume, 0);

  // Each child's sealed file holds its own results.
  ProtectedStorage storage(r.game.dir.path().string());
  StorageLoad first = storage.load("vrindla.dll"), ema = storage.load("vrindla_2.dll");
  ASSERT_EQ(first.status, StorageLoad::Status::ok);
  ASSERT_EQ(ema.status, StorageLoad::Status::ok);
  EXPECT_EQ(std::get<double>(*find_entry(first.entries, "achiev_4")), 1.0);
  EXPECT_EQ(std::get<double>(*find_entry(ema.entries, "achiev_4")), 0.0);
  EXPECT_EQ(std::get<double>(*find_entry(ema.entries, "set_volume")), 0.0);
  r.write_or_compare("profiles_16x9.script",
                     "# A second child added behind the parental gate (a wrong answer first) and named on the\n"
                     "# keyboard; the first child plays a balloon round to its end, the second leaves hers after\n"
                     "# two tasks with her sound switch off: tests/ui/profiles_play_test.cpp recorded it on seed 1.\n" +
                         header_note + "profiles_16x9.script\n");

  // The next start, on the same folder: the child who played last, and the books apart.
  Recorder again(Size{1920, 1080});
  again.eng().set_data_dir(r.game.dir.path().string());
  again.wait(220);
  EXPECT_EQ(global().profil_aktivni, 2);
  again.shot("profiles/restart_menu");
  look_at_book(again, "profiles/book_ema");
  EXPECT_EQ(global().achiev[4].earned, 0);
  switch_to(again, 1, "profiles/restart_first");
  look_at_book(again, "profiles/book_first");
  EXPECT_EQ(global().achiev[4].earned, 1);
  again.write_or_compare("profiles_restart_16x9.script",
                         "# The start after tests/scripts/profiles_16x9.script, on its data folder: the second\n"
                         "# child's record book, then the first child's (tests/ui/profiles_play_test.cpp).\n" +
                             header_note + "profiles_restart_16x9.script\n");
}

}  // namespace
