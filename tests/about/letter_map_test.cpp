// The letter map as a parent uses it: its tiles and counts, the reset that asks first,
// practice of the letters the child mixes up (started from the map or the exercise
// list, never changing the saved sets), and the printed sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "about/button_mapa.h"
#include "about/controller_mapa_pismen.h"
#include "about/letter_sheet.h"
#include "about/mapa_pismeno.h"
#include "core/save_file.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "tests/support/game_world.h"
#include "ui/button_procvicit.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct LetterMap : ::testing::Test {
  GameWorld game;
  Engine& eng() { return game.eng(); }
  void SetUp() override { game.world.step(20); }  // past the first load
  button_mapa* button(button_mapa::role role) {
    for (auto* b : eng().each<button_mapa>())
      if (b->mapa_role == role) return b;
    return nullptr;
  }
  void tap(const Instance* i) {
    ASSERT_NE(i, nullptr);
    game.world.tap(i->x - eng().camera().x, i->y - eng().camera().y);
  }
  // A play in which B and D were taken for each other.
  void mix_up_b_and_d() {
    letter_record& r = global().pismena;
    for (int k = 0; k < 3; ++k) r.confused("B", "D", global().today), r.confused("D", "B", global().today);
    r.recognised("A", global().today);
  }
};

TEST_F(LetterMap, EveryLetterHasATileAndATapShowsItsCounts) {
  mix_up_b_and_d();
  global().pismena.met("Ř", global().today);
  game.go("mapa_pismen");
  const auto tiles = eng().each<mapa_pismeno>();
  ASSERT_EQ(tiles.size(), 27u);  // A..Z and the Ř met
  for (auto* a : tiles)
    for (auto* b : tiles)
      if (a != b) {
        EXPECT_FALSE(Engine::overlaps(*a, *b)) << a->mapa_letter << " " << b->mapa_letter;
      }
  mapa_pismeno* b = nullptr;
  for (auto* t : tiles)
    if (t->mapa_letter == "B") b = t;
  tap(b);
  game.world.step(2);
  EXPECT_EQ(eng().first<controller_mapa_pismen>()->mapa_selected, "B");
  EXPECT_NE(game.world.text("Plete si: B ↔ D 3×. Naposledy dnes, spleteno dnes."), nullptr);
  EXPECT_NE(game.world.text("Tento týden: 4 písmena, jistá: zatím žádná; nejistá: B, D"), nullptr);
}

TEST_F(LetterMap, TheResetAsksFirstAndOnlyYesClearsTheRecordAndSavesIt) {
  mix_up_b_and_d();
  game.go("mapa_pismen");
  tap(button(button_mapa::role::reset));
  game.world.step(2);
  EXPECT_TRUE(eng().first<controller_mapa_pismen>()->mapa_confirm);
  EXPECT_EQ(button(button_mapa::role::practice), nullptr);  // only the question's two answers
  tap(button(button_mapa::role::reset_no));
  game.world.step(2);
  EXPECT_FALSE(global().pismena.empty());
  EXPECT_FALSE(eng().first<controller_mapa_pismen>()->mapa_confirm);
  tap(button(button_mapa::role::reset));
  game.world.step(2);
  tap(button(button_mapa::role::reset_yes));
  game.world.step(2);
  EXPECT_TRUE(global().pismena.empty());
  mix_up_b_and_d();  // what is in memory now never reached the file
  load(eng());
  EXPECT_TRUE(global().pismena.empty());
}

// After a play where B and D were mixed up, the map's practice starts an exercise that
// asks only for letters of the practice, B and D among them, and the saved sets stay.
TEST_F(LetterMap, PracticeAfterBAndDWereMixedUpAsksForTheShakyLetters) {
  mix_up_b_and_d();
  global().letters_excluded_nw = "QWXY";
  global().param_vp_nv = 0;
  save(eng());
  game.go("mapa_pismen");
  tap(button(button_mapa::role::practice));
  game.world.step(121);
  ASSERT_EQ(eng().screen(), "procvicovani_playroom");
  ASSERT_EQ(global().exercise_select_id, 6);
  const std::string practised = global().practice.letters;
  EXPECT_EQ(practised.substr(0, 2), "BD");
  EXPECT_GE(practised.size(), 5u);
  std::set<std::string> asked;
  for (int task = 0; task < 30; ++task) {
    auto* balloons = eng().first<controller_pismenkove_balonky>();
    ASSERT_NE(balloons, nullptr);
    asked.insert(balloons->exercise_text);
    EXPECT_NE(practised.find(balloons->exercise_text), std::string::npos) << balloons->exercise_text;
    eng().restart_screen();
    game.world.step(2);
  }
  EXPECT_TRUE(asked.count("B") || asked.count("D"));
  // The file keeps the parent's set, and so does the game once the practice ends.
  auto saved = ProtectedStorage(game.dir.path().string()).load(save_file_name);
  ASSERT_EQ(saved.status, StorageLoad::Status::ok);
  EXPECT_EQ(std::get<std::string>(*find_entry(saved.entries, "letters_excluded_nw")), "QWXY");
  eng().goto_screen("procvicovani_seznam");
  game.world.step(121);
  tap(eng().first<button_zpet>());
  game.world.step(121);
  EXPECT_EQ(eng().screen(), "submenu");
  EXPECT_FALSE(global().practice.active());
  EXPECT_EQ(global().letters_excluded_nw, "QWXY");
  EXPECT_EQ(global().param_vp_nv, 0);
}

TEST_F(LetterMap, TheExerciseListOffersPracticeOnlyOnceTheRecordKnowsShakyLetters) {
  game.go("procvicovani_seznam");
  EXPECT_FALSE(eng().exists<button_procvicit>());
  mix_up_b_and_d();
  game.go("procvicovani_seznam");
  auto* offer = eng().first<button_procvicit>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->button_text, "Procvičit nejistá písmena");
  tap(offer);
  game.world.step(2);
  EXPECT_TRUE(global().practice.active());
  EXPECT_EQ(offer->button_text, "Procvičujeme: " + std::string("B D A C E"));
  tap(offer);
  game.world.step(2);
  EXPECT_FALSE(global().practice.active());
}

// The sheet is a PDF that a standard reader opens: its first page is the map.
TEST_F(LetterMap, PrintingWritesASheetThatOpensAsAPdfAndShowsTheFolder) {
  mix_up_b_and_d();
  game.go("mapa_pismen");
  tap(button(button_mapa::role::print));
  game.world.step(2);
  const auto pdf = game.dir.path() / letter_sheet_name;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(game.world.backend.opened_folders, std::vector<std::string>{game.dir.path().string()});
  const auto png = game.dir.path() / "page";
  const std::string command = "pdftoppm -r 30 -png -f 1 -l 1 '" + pdf.string() + "' '" + png.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "page-1.png") || std::filesystem::exists(game.dir.path() / "page-01.png"));
  const std::string pages = "pdfinfo '" + pdf.string() + "' | grep -q '^Pages: *2$'";
  EXPECT_EQ(std::system(pages.c_str()), 0);  // the map, then the tracing of B and D
}

}  // namespace
