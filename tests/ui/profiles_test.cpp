// The parents' screens of the children: the keyboard's rules for a name, the question
// before a child is deleted, the gate in front of it all, and the sound screen whose
// every change is heard at once.
#include <gtest/gtest.h>

#include "about/controller_parental_gate.h"
#include "about/parental_gate_button.h"
#include "core/profily.h"
#include "core/sound_levels.h"
#include "engine/storage.h"
#include "language/letters.h"
#include "tests/support/game_world.h"
#include "profiles/button_akce.h"
#include "profiles/controller_profil_upravit.h"
#include "profiles/klavesa.h"
#include "profiles/profil_karta.h"
#include "profiles/zvuk_radek.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Taps through the children's editor, the chooser and the sound screen as a parent would, then
// checks names, gate, active child and stored values. The fixture owns a game world and its
// engine; helpers find an instance by caption, key or digit and hand it to tap_on, which taps it
// and runs some frames. State is shared through global(), so a test sets profil_upravovany before
// it enters the editor. Cards are looked up again after a room change.
struct ProfilesScreens : ::testing::Test {
  GameWorld game;
  // Bound to game's engine, so game has to stay declared above it: members are initialised in
  // declaration order.
  Engine& e = game.eng();

  void SetUp() override { game.world.step(11); }
  void tap_on(const Instance* target, int frames = 5) {
    ASSERT_NE(target, nullptr);
    game.world.tap(target->x, target->y);
    game.world.step(frames);
  }
  // Gives null when no button has exactly this caption, which the tests also use to show that a
  // button is gone.
  button_akce* button(const std::string& caption) {
    for (auto* b : e.each<button_akce>())
      if (b->button_text == caption) return b;
    return nullptr;
  }
  klavesa* key(const std::string& znak) {
    for (auto* k : e.each<klavesa>())
      if (k->znak == znak) return k;
    return nullptr;
  }
  controller_profil_upravit& editor() { return *e.first<controller_profil_upravit>(); }
  // Types an answer on the gate's keypad and waits for its verdict and its going.
  void answer(bool right) {
    int sum = e.first<controller_parental_gate>()->pgw_number_final;
    // A sum of 9 is typed as 9, or as 1 and 0 when the answer is to be wrong.
    for (char digit : std::to_string(right ? sum : sum + 1)) {
      parental_gate_button* key = nullptr;
      for (auto* b : e.each<parental_gate_button>())
        if (b->gw_button == digit - '0') key = b;
      tap_on(key, 12);
    }
    game.world.step(controller_parental_gate::judge_after + controller_parental_gate::verdict_shown_for + 10);
  }
};

TEST_F(ProfilesScreens, TheKeyboardWritesANameACapitalAtEachStartAndNoMoreThanTwentyLetters) {
  global().profil_upravovany = 0;
  game.go("profil_upravit");
  auto* save = button("Uložit");
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->button_lock);  // no name yet
  // Twelve taps leave ten characters: the leading space and the second of two in a row are
  // dropped, and the letter after a kept space is a capital.
  for (const char* k : {" ", "A", "N", "N", "A", " ", " ", "M", "A", "R", "I", "E"}) tap_on(key(k), 1);
  EXPECT_EQ(editor().jmeno, "Anna Marie");
  EXPECT_FALSE(save->button_lock);
  tap_on(key(klavesa::mazat), 1);
  tap_on(key("Ř"), 1);
  EXPECT_EQ(editor().jmeno, "Anna Mariř");
  for (int k = 0; k < 15; ++k) tap_on(key("Ž"), 1);
  // Counted in characters, not bytes, since ž takes two bytes in UTF-8.
  EXPECT_EQ(utf8_chars(editor().jmeno).size(), jmeno_max_letters);
  // More deletions than letters, so the last ones fall on an empty name.
  for (int k = 0; k < 25; ++k) tap_on(key(klavesa::mazat), 1);
  EXPECT_EQ(editor().jmeno, "");
  EXPECT_TRUE(save->button_lock);
}

TEST_F(ProfilesScreens, DeletingAChildAsksFirstAndNeKeepsIt) {
  ASSERT_EQ(pridej_profil(e, "Ema", 2), 2);
  global().profil_upravovany = 2;
  game.go("profil_upravit");
  EXPECT_EQ(editor().jmeno, "Ema");
  tap_on(button("Smazat dítě"));
  ASSERT_TRUE(editor().potvrzeni);
  EXPECT_NE(game.world.text("Opravdu smazat dítě Ema?"), nullptr);
  tap_on(key("A"));  // the keys wait under the question
  EXPECT_EQ(editor().jmeno, "Ema");
  tap_on(button("Ne"));
  EXPECT_FALSE(editor().potvrzeni);
  EXPECT_EQ(button("Ano, smazat"), nullptr);
  EXPECT_EQ(global().profily.size(), 2u);

  tap_on(button("Smazat dítě"));
  tap_on(button("Ano, smazat"), 60);
  EXPECT_EQ(global().profily.size(), 1u);
  EXPECT_EQ(e.screen(), "profily");
  // Deleting sets the child's file aside under a new name instead of erasing it.
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla_2.dll.smazany"));
  // The last child has nothing to delete.
  global().profil_upravovany = 1;
  game.go("profil_upravit");
  EXPECT_EQ(button("Smazat dítě"), nullptr);
}

TEST_F(ProfilesScreens, ThePartsForParentsStandBehindTheGateAndACardPlaysAsItsChild) {
  ASSERT_EQ(pridej_profil(e, "Ema", 2), 2);
  game.go("profily");
  ASSERT_EQ(e.count<profil_karta>(), 2);
  tap_on(button("Zvuk"), 10);
  ASSERT_TRUE(e.exists<controller_parental_gate>());
  // Under the gate the cards and buttons take nothing.
  profil_karta* ema = e.each<profil_karta>()[1];
  // Sixty frames leave time for a switch of child to show if the tap got through.
  tap_on(ema, 60);
  EXPECT_EQ(global().profil_aktivni, 1);
  answer(false);
  EXPECT_FALSE(e.exists<controller_parental_gate>());
  EXPECT_EQ(e.screen(), "profily");

  // The wrong answer above locks the gate for a while, so that time is waited out first.
  game.world.step(controller_parental_gate::locked_for);
  tap_on(button("Zvuk"), 10);
  answer(true);
  game.world.step(60);
  EXPECT_EQ(e.screen(), "nastaveni_zvuku");
  game.go("profily");
  tap_on(e.each<profil_karta>()[1], 70);
  EXPECT_EQ(e.screen(), "menu");
  EXPECT_EQ(global().profil_aktivni, 2);
}

TEST_F(ProfilesScreens, ASoundChangeIsHeardAtOnceWithASampleAndKeptWithTheChild) {
  game.go("nastaveni_zvuku");
  std::vector<zvuk_radek*> rows = e.each<zvuk_radek>();
  ASSERT_EQ(rows.size(), 3u);
  auto tap_at = [&](zvuk_radek* row, float dx) {
    game.world.tap(row->x + dx, row->y);
    game.world.step(2);
  };
  struct Case {
    std::size_t row;
    const char* sample;
    int group;
  };
  // The cases rely on the order of the rows: voice, effects, music, with sound groups 1 to 3.
  for (const Case& c : {Case{0, "ltr_a", 1}, Case{1, "click", 2}, Case{2, "main_acustic", 3}}) {
    zvuk_radek* row = rows[c.row];
    // Cleared so that only the sample started by this tap is counted.
    e.audio().clear_started();
    // Index 1 counts from zero, so two steps of five give 40, which the group level holds as 0.4.
    tap_at(row, zvuk_radek::bars_x + zvuk_radek::bar_step * 1);  // the second of five steps
    EXPECT_EQ(row->hlasitost(), 40) << c.sample;
    EXPECT_FLOAT_EQ(e.audio().group_level(c.group), 0.4f) << c.sample;
    if (c.group == 3)
      EXPECT_TRUE(e.audio().is_playing(c.sample));  // the music may have been playing already
    else
      EXPECT_EQ(test_support::plays(e, c.sample), 1) << c.sample;
    tap_at(row, zvuk_radek::switch_x);
    EXPECT_EQ(row->zapnuto(), 0) << c.sample;
    EXPECT_FLOAT_EQ(e.audio().group_level(c.group), 0) << c.sample;
  }
  EXPECT_FALSE(e.audio().is_playing("main_acustic"));
  // Kept in the child's file at once.
  StorageLoad file = ProtectedStorage(game.dir.path().string()).load("vrindla.dll");
  ASSERT_EQ(file.status, StorageLoad::Status::ok);
  EXPECT_EQ(std::get<double>(*find_entry(file.entries, "zvuk_hudba")), 0);
  // The voice was switched off too, yet its 40 is kept: switch and loudness are stored apart.
  EXPECT_EQ(std::get<double>(*find_entry(file.entries, "hlasitost_hlas")), 40);
}

}  // namespace
