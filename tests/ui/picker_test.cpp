// The letter picker: both letter sets, Back, and the checks that refuse a choice the
// exercises could not work with.
#include <gtest/gtest.h>

#include "tests/support/game_world.h"
#include "ui/button_menu_check_letter.h"
#include "ui/button_nastaveni_vp.h"
#include "ui/button_zpet.h"
#include "ui/controller_procvicovani_pismenkar.h"
#include "ui/pismenkar_pismenko.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct PickerTest : ::testing::Test {
  GameWorld game;
  controller_procvicovani_pismenkar* picker = nullptr;
  // The exercise id has to be set first, since it decides which letter set the picker edits. A
  // second call in the same test replaces picker, so don't keep the old pointer. A failed ASSERT
  // here ends open() but not the test that called it.
  void open(int id) {
    global().exercise_select_id = id;
    game.go("procvicovani_pismenkar");
    picker = game.eng().first<controller_procvicovani_pismenkar>();
    ASSERT_NE(picker, nullptr);
  }
  // Compares the first byte, which is enough for the plain letters A to Z. Returns null for a
  // letter without a tile, and tap() uses the result unchecked, so pass it one of the 26.
  pismenkar_pismenko* tile(char letter) {
    for (auto* t : game.eng().each<pismenkar_pismenko>())
      if (t->letter_text[0] == letter) return t;
    return nullptr;
  }
  void tap(char letter) { game.world.tap(tile(letter)->x, tile(letter)->y); }
  void confirm() {
    auto* check = game.eng().first<button_menu_check_letter>();
    game.world.tap(check->x, check->y);
    game.world.step(2);
  }
};

TEST_F(PickerTest, TheWordExercisesEditTheirSetAndTheLetterExercisesTheirs) {
  global().letters_excluded = "QW";
  global().letters_excluded_nw = "AB";
  open(1);
  EXPECT_NE(game.world.text("Z jakých písmenek mají být slova tvořena?"), nullptr);
  EXPECT_FALSE(tile('Q')->letter_active);
  EXPECT_TRUE(tile('A')->letter_active);
  EXPECT_EQ(game.eng().count<pismenkar_pismenko>(), 26);
  EXPECT_FLOAT_EQ(tile('A')->x, 960 - 640);
  EXPECT_FLOAT_EQ(tile('J')->y, 530);
  EXPECT_FLOAT_EQ(tile('Z')->x, 960 - 640 + 8 * 160);
  open(6);
  game.world.step();
  EXPECT_NE(game.world.text("Jaká písmenka mám ve cvičení použít?"), nullptr);
  EXPECT_FALSE(tile('A')->letter_active);
  EXPECT_TRUE(tile('Q')->letter_active);
}

// Traced through the taps: XKY loses K and is XY, the second tap on K adds it at the end, A
// follows, and taking X out leaves YKA. Since letters return at the end, tapping alone would not
// rebuild XKY; Back has to restore a saved copy.
TEST_F(PickerTest, TappingOffAndOnLeavesTheSetWithoutTheLetterAndBackRestoresBoth) {
  global().letters_excluded = "XKY";
  global().letters_excluded_nw = "M";
  open(1);
  tap('K');
  EXPECT_EQ(global().letters_excluded, "XY");
  tap('K');
  tap('A');
  EXPECT_EQ(global().letters_excluded, "XYKA");
  tap('X');
  EXPECT_EQ(global().letters_excluded, "YKA");
  game.eng().first<button_zpet>()->fire();
  game.world.step(51);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  EXPECT_EQ(global().letters_excluded, "XKY");
  EXPECT_EQ(global().letters_excluded_nw, "M");
}

// With 23 of 26 letters excluded three are left, which is enough; with 24 there are two. The
// refusal locks the check button until a letter is tapped, so tapping X both brings the set back
// to 23 and makes confirming possible again.
TEST_F(PickerTest, TheLetterExercisesNeedThreeLetters) {
  global().letters_excluded_nw = "ABCDEFGHIJKLMNOPQRSTUVW";  // 23: three left
  global().letters_excluded_nw += "X";                        // 24: two left
  open(6);
  confirm();
  EXPECT_FALSE(picker->exercise_possible);
  EXPECT_NE(game.world.text("Vyberte prosím více písmen"), nullptr);
  EXPECT_TRUE(game.eng().first<button_menu_check_letter>()->button_lock);
  tap('X');  // back to 23
  EXPECT_TRUE(picker->exercise_possible);
  confirm();
  game.world.step(50);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  EXPECT_EQ(global().letters_excluded_nw.size(), 23u);
}

TEST_F(PickerTest, AWordSetThatLeavesFewerThanFiveWordsIsRefusedUntilALetterIsTapped) {
  global().words = {"pes", "les", "kolo", "auto", "myš", "dům"};
  global().letters_excluded = "";
  open(1);
  // These 22 letters leave Q, W, X and Y. Each of the six words needs a letter that is gone, so
  // none remains where five are required.
  for (char c : std::string("ABCDEFGHIJKLMNOPRSTUVZ")) tap(c);
  confirm();
  EXPECT_FALSE(picker->exercise_possible);
  const DrawCmd* refusal = game.world.text("Z této kombinace písmen nemohu najít vhodná slova");
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->colour, rgb(0xFF0000));
  game.world.step(30);
  EXPECT_TRUE(game.eng().first<button_menu_check_letter>()->button_lock);
  EXPECT_FLOAT_EQ(game.eng().first<button_menu_check_letter>()->alpha, 0.5f);
  // A tap lifts the refusal without checking the words again: with A back there is still no word
  // to be made, yet the message goes and the button unlocks.
  tap('A');
  EXPECT_EQ(game.world.text("Z této kombinace písmen nemohu najít vhodná slova"), nullptr);
  EXPECT_FALSE(game.eng().first<button_menu_check_letter>()->button_lock);
}

TEST_F(PickerTest, ConfirmingEveryLetterTicksAllLettersAgainAndTheDiacriticsBlockCanBeSetOnAccept) {
  global().param_vp = 0;
  global().letters_excluded = "Q";
  open(1);
  // Q was the one excluded letter, so this tap empties the set, and accepting an empty set turns
  // param_vp on.
  tap('Q');
  confirm();
  game.world.step(50);
  EXPECT_EQ(global().param_vp, 1);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");

  // Five plain words do not exist, but five words do: accepted, and blocked.
  global().words = {"kůň", "dům", "myš", "lže", "růže", "pes", "les"};
  global().letters_dia_block = false;
  global().param_vp = 0;
  open(2);
  // Of the seven words pes and les alone have no diacritics. Plain words cannot reach five, so the
  // set is accepted with letters_dia_block on.
  tap('Z');
  confirm();
  game.world.step(50);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  EXPECT_TRUE(global().letters_dia_block);
  EXPECT_EQ(global().param_vp, 0);  // a letter is still excluded

  global().param_vp_nv = 0;
  global().letters_excluded_nw = "B";
  open(7);
  tap('B');
  confirm();
  game.world.step(50);
  EXPECT_EQ(global().param_vp_nv, 1);
}

}  // namespace

namespace {

// What a parent does that used to slip past the picker or its settings screen.
struct PickerRepairs : PickerTest {};

TEST_F(PickerRepairs, LettersTappedAfterAnAcceptedConfirmChangeNothing) {
  global().letters_excluded_nw = "ABCDEFGHIJKLMNOPQRSTUVW";  // 23: three left, accepted
  open(6);
  auto* check = game.eng().first<button_menu_check_letter>();
  game.world.tap(check->x, check->y);
  game.world.step(2);
  ASSERT_TRUE(picker->picker_accepted);
  // X, Y and Z are the three letters left. If taps still counted after the confirm, the saved set
  // would leave none.
  for (char c : std::string("XYZ")) tap(c);  // during the fade out
  game.world.step(50);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  EXPECT_EQ(global().letters_excluded_nw, "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(PickerRepairs, TheDiacriticsBlockFollowsEveryAcceptedSetAndNoRefusedOne) {
  // Enough plain words without Z: the block an earlier, smaller set left is lifted.
  global().words = {"pes", "les", "kolo", "auto", "mapa", "dům", "růže"};
  global().letters_dia_block = true;
  global().param_vp = 0;
  global().letters_excluded = "";
  open(1);
  // Without Z five plain words remain, pes, les, kolo, auto and mapa: exactly the number needed.
  tap('Z');
  confirm();
  game.world.step(50);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  EXPECT_FALSE(global().letters_dia_block);

  // A refused set leaves the block as it was.
  open(1);
  // Z is left out here because the accepted set still excludes it, and a tap would bring it back.
  for (char c : std::string("ABCDEFGHIJKLMNOPRSTUV")) tap(c);
  confirm();
  EXPECT_FALSE(picker->exercise_possible);
  EXPECT_FALSE(global().letters_dia_block);
}

TEST_F(PickerRepairs, BackTicksAllLettersAgainSoAnOldSetDoesNotBecomeActive) {
  global().letters_excluded_nw = "KLM";  // chosen some time before, then all letters ticked
  global().param_vp_nv = 1;
  test_support::select_exercise(6);
  game.go("procvicovani_nastaveni");
  auto* all = game.eng().first<button_nastaveni_vp>();
  game.world.tap(all->x + 100, all->y);
  game.world.step(51);
  ASSERT_EQ(game.eng().screen(), "procvicovani_pismenkar");
  game.settle();
  game.eng().first<button_zpet>()->fire();
  game.world.step(52);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  // Backing out has to tick the box again: left unticked, it would put the old KLM into use though
  // nothing was confirmed.
  EXPECT_EQ(global().param_vp_nv, 1);
  EXPECT_EQ(global().letters_excluded_nw, "KLM");
}

TEST_F(PickerRepairs, TheLetterCubesAllLettersBoxIsTheLetterExercisesOne) {
  global().param_vp = 0, global().letters_excluded = "Q";
  global().param_vp_nv = 0, global().letters_excluded_nw = "B";
  test_support::select_exercise(8);
  game.go("procvicovani_nastaveni");
  auto* all = game.eng().first<button_nastaveni_vp>();
  ASSERT_NE(all, nullptr);
  // The box starts unticked, so the tap ticks it on the spot; tapping a ticked one opens the
  // picker instead.
  game.world.tap(all->x + 100, all->y);  // tick it
  EXPECT_EQ(global().param_vp_nv, 1);
  EXPECT_EQ(global().param_vp, 0);  // the word exercises keep their letters
}

}  // namespace
