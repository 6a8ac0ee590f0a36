// The settings screen: the option column, every option's rule, and the letter wheel.
#include <gtest/gtest.h>

#include "tests/support/game_world.h"
#include "ui/button_nastaveni_dia.h"
#include "ui/button_nastaveni_ltr.h"
#include "ui/button_nastaveni_lvl.h"
#include "ui/button_nastaveni_parent.h"
#include "ui/button_nastaveni_text.h"
#include "ui/button_nastaveni_toggle.h"
#include "ui/button_nastaveni_vp.h"
#include "ui/exercise_catalogue.h"
#include "ui/button_menu_start.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Opens the settings screen for one exercise or story at a time, taps its options and compares the
// shared global() parameters, drawn texts and positions with the expected ones. SettingsTest
// prepares the choice and enters the room; WheelTest adds the letter wheel, opened on a given
// letter. Values a test wants to start from are written to global() before open, as the screen
// takes them up or corrects them on entry. The wheel tests move the finger with hold_drag and read
// the letter only after the strip has had time to settle.
struct SettingsTest : ::testing::Test {
  GameWorld game;
  // An id with no catalogue entry, such as 104, is taken as a story, whose name, option and mode
  // are filled in by hand before the room is entered.
  void open(int id) {
    global_state& g = global();
    test_support::select_exercise(id);
    if (!catalogue_entry(id)) {  // a story
      g.exercise_select_name = "Pohádka";
      g.exercise_select_setup_buttons = {setting_option::only_capitals};
      g.setup_mode = 1;
    }
    game.go("procvicovani_nastaveni");
  }
  // Wheels are appended after the other options whatever their height, so the list need not run
  // from top to bottom.
  std::vector<float> option_rows() {
    std::vector<float> ys;
    for (auto* o : game.eng().each<button_nastaveni_parent>()) ys.push_back(o->y);
    for (auto* w : game.eng().each<button_nastaveni_ltr>()) ys.push_back(w->y);
    return ys;
  }
};

TEST_F(SettingsTest, TheOptionColumnStartsHigherTheMoreOptionsThereAre) {
  open(1);
  // Rows stand 150 apart; four start at 310, three at 370, and a single one sits at 500.
  EXPECT_EQ(option_rows(), (std::vector<float>{310, 460, 610, 760}));
  EXPECT_EQ(game.eng().count<button_nastaveni_vp>(), 1);
  EXPECT_NE(game.world.text("Poskládej z písmenek slovo ve správném pořadí."), nullptr);
  EXPECT_NE(game.world.text("Skládání písmenek"), nullptr);
  open(9);
  EXPECT_EQ(option_rows(), (std::vector<float>{500}));
  EXPECT_NE(game.world.text("Toto cvičení používá\nvšechna písmena"), nullptr);
  open(5);
  EXPECT_EQ(option_rows(), (std::vector<float>{310, 460, 610, 760}));
  open(11);
  EXPECT_EQ(option_rows(), (std::vector<float>{370, 520, 670}));
}

TEST_F(SettingsTest, AStoryShowsItsTaskOneOptionAndOpensTheReader) {
  open(104);
  EXPECT_EQ(option_rows(), (std::vector<float>{500}));
  EXPECT_NE(game.world.text("Stisknutím písmenka se písmenko přečte.\nZáložky vlevo podtrhnou řádek pro lehčí orientaci."),
            nullptr);
  auto* start = game.eng().first<button_menu_start>();
  EXPECT_EQ(start->button_text, "Otevřít pohádku");
  EXPECT_EQ(start->button_room, "procvicovani_ctenar");
  // A catalogued exercise opened after the story gets the usual caption back.
  open(3);
  EXPECT_EQ(game.eng().first<button_menu_start>()->button_text, "Pusťme se do toho!");
}

TEST_F(SettingsTest, TheLevelCyclesOneTwoThreeOne) {
  open(1);
  auto* level = game.eng().first<button_nastaveni_lvl>();
  std::vector<int> seen;
  for (int k = 0; k < 3; ++k) {
    game.world.tap(level->x + 100, level->y);
    seen.push_back(global().param_level);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1}));
  EXPECT_NE(game.world.text("1."), nullptr);
}

TEST_F(SettingsTest, TheDiacriticsBlockHoldsTheBoxEmptyUntilAllLettersAreTicked) {
  global().letters_dia_block = true;
  // Ticked beforehand, so the 0 after open shows that entering the screen under the block clears
  // the tick.
  global().param_dia = 1;
  global().param_vp = 0;
  open(1);
  auto* dia = game.eng().first<button_nastaveni_dia>();
  EXPECT_EQ(global().param_dia, 0);
  const DrawCmd* note = game.world.text("Pro tuto funkci vyberte více písmen");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->colour, rgb(0x800000));
  game.world.tap(dia->x + 100, dia->y);
  game.world.step();
  EXPECT_EQ(global().param_dia, 0);  // the tap changed nothing
  auto* all = game.eng().first<button_nastaveni_vp>();
  game.world.tap(all->x + 100, all->y);  // ticking all letters lifts the block
  EXPECT_EQ(global().param_vp, 1);
  EXPECT_FALSE(global().letters_dia_block);
  game.world.tap(dia->x + 100, dia->y);
  game.world.step();
  EXPECT_EQ(global().param_dia, 1);
  EXPECT_EQ(game.world.text("Pro tuto funkci vyberte více písmen"), nullptr);
}

TEST_F(SettingsTest, UntickingAllLettersOpensThePickerAfterTheFadeAndLocks) {
  open(6);
  auto* all = game.eng().first<button_nastaveni_vp>();
  // Exercise 6 keeps this tick in param_vp_nv, where exercise 1 uses param_vp.
  EXPECT_EQ(global().param_vp_nv, 1);
  game.world.tap(all->x + 100, all->y);
  EXPECT_EQ(global().param_vp_nv, 0);
  // The lock has to be set by the first tap itself, or the next one would turn the value back to
  // 1.
  EXPECT_TRUE(all->lock);
  game.world.tap(all->x + 100, all->y);  // a second tap during the fade does nothing
  EXPECT_EQ(global().param_vp_nv, 0);
  game.world.step(50);
  EXPECT_EQ(game.eng().screen(), "procvicovani_pismenkar");
}

// The writing exercise's third option, the stricter check: off at first, a tap ticks it
// and the next unticks it; no other exercise shows it.
TEST_F(SettingsTest, TheStricterCheckIsTheWritingExercisesThirdOptionAndAToggle) {
  open(5);
  auto* strict = game.eng().first<button_nastaveni_prisna_kontrola>();
  ASSERT_NE(strict, nullptr);
  EXPECT_FLOAT_EQ(strict->y, 610);
  EXPECT_FLOAT_EQ(strict->x, 960 - 500);
  EXPECT_EQ(strict->button_text, "Přísnější kontrola");
  EXPECT_EQ(global().param_prisna_kontrola, 0);
  game.world.tap(strict->x + 100, strict->y);
  EXPECT_EQ(global().param_prisna_kontrola, 1);
  game.world.step(1);
  const DrawCmd* caption = game.world.text("Přísnější kontrola");
  ASSERT_NE(caption, nullptr);
  // Clear of the start and Back buttons below it.
  EXPECT_LT(caption->y + 60, game.eng().first<button_menu_start>()->y - 60);
  game.world.tap(strict->x + 100, strict->y);
  EXPECT_EQ(global().param_prisna_kontrola, 0);
  open(6);
  EXPECT_FALSE(game.eng().exists<button_nastaveni_prisna_kontrola>());
}

struct WheelTest : SettingsTest {
  button_nastaveni_ltr* wheel = nullptr;
  void open_with(int ltr) {
    game.go("submenu");  // a wheel on the screen would write its own letter back
    global().param_ltr = ltr;
    open(3);
    // Fetched anew on each opening, as the wheel of the room left before is no longer the one on
    // the screen.
    wheel = game.eng().first<button_nastaveni_ltr>();
    ASSERT_NE(wheel, nullptr);
  }
};

TEST_F(WheelTest, AnOutOfRangeLetterStartsAtZ) {
  open_with(30);
  EXPECT_EQ(global().param_ltr, 25);
  // Letters run from 0 to 25 and lie 400 apart, so Z puts the strip 10000 left of home.
  EXPECT_FLOAT_EQ(wheel->strip_x(), wheel->home() - 400 * 25);
}

// The strip trails the finger: each test holds the finger still a while before letting go.
void hold_drag(test_support::GameWorld& game, float from, float to, float y) {
  game.world.press(from, y);
  // Ten equal moves: from 1000 to -3000 the finger goes 400 further left each time.
  for (int k = 1; k <= 10; ++k) game.world.move(from + (to - from) * static_cast<float>(k) / 10, y);
  game.world.step(60);
  game.world.release(to, y);
  game.world.step(120);
}

TEST_F(WheelTest, DragsPastEitherEndStopThereAndAReleaseSettlesOnTheNearerLetter) {
  open_with(2);
  // A lies 800 away from letter 2, so this drag would overshoot it by 700.
  hold_drag(game, wheel->home(), wheel->home() + 1500, wheel->y);  // past A
  EXPECT_EQ(global().param_ltr, 0);
  EXPECT_NEAR(wheel->strip_x(), wheel->home(), 1);
  // Four drags of 4000 make 16000, well over the 10000 from A to Z.
  for (int k = 0; k < 4; ++k) hold_drag(game, 1000, -3000, wheel->y);  // far past Z
  EXPECT_EQ(global().param_ltr, 25);
  EXPECT_NEAR(wheel->strip_x(), wheel->home() - 400 * 25, 1);

  open_with(3);
  // Half a letter is 200, so 150 falls back to letter 3, at 3 * 400 = 1200 from home.
  hold_drag(game, wheel->home(), wheel->home() - 150, wheel->y);  // less than half a letter on
  EXPECT_EQ(global().param_ltr, 3);
  EXPECT_NEAR(wheel->strip_x(), wheel->home() - 1200, 1);
  // 260 is past the 200 of half a letter, so the strip goes on to letter 4.
  hold_drag(game, wheel->home(), wheel->home() - 260, wheel->y);  // more than half: the next letter
  EXPECT_EQ(global().param_ltr, 4);
}

}  // namespace
