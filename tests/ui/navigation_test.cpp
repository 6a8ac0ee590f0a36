// The intro, the menus and the Back map, walked the way a child walks them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"
#include "ui/button_menu_start.h"
#include "ui/button_zpet.h"
#include "ui/controller_intro.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// The match shows its Back button only once its countdown is over (360 frames from its
// start); go() has already run 121 of them.
constexpr int match_back_after = 360 - 121 + 1;

// The change on frame 150 has to fall under the cover, so the test pins both sides of it: frame
// 149 is still the intro, frame 150 the menu. The log capture is made before the game so that it
// is already listening when the game starts up.
TEST(Intro, OpensTheMenuAfter150FramesUnderAFullCover) {
  test_support::LogCapture log;
  GameWorld game;
  // front() may not be called on an empty list, so no started sound reads as an empty name. That
  // is also the answer expected when the assets hold no spark_open, which lets the check pass
  // without the clip.
  EXPECT_EQ(game.eng().audio().started().empty() ? std::string() : game.eng().audio().started().front().name,
            game.eng().audio().find("spark_open") >= 0 ? "spark_open" : "");
  game.world.step(149);
  EXPECT_EQ(game.eng().screen(), "intro");
  game.world.step(1);
  EXPECT_EQ(game.eng().screen(), "menu");
  EXPECT_GE(game.main().effect_fader_value, 1);  // fully covered at the change
  EXPECT_EQ(log.count_containing({"Controller: menu"}), 1u);
  game.world.step(50);
  EXPECT_LE(game.main().effect_fader_value, 0.03f);  // revealed over the next 50 frames
}

// The binary decodes the intro's pictures and clip while its window opens: those it names
// are the ones the first frame draws and plays, no fewer (one would be decoded in the
// frame's time) and no more (one would be decoded for nothing).
TEST(Intro, NamesThePicturesAndClipOfItsFirstFrame) {
  GameWorld game;
  game.world.step(1);
  // A set, so a picture drawn several times in the frame counts once. A sprite without info goes
  // in as # and its number, which matches neither expected name and shows up in the failure.
  std::set<std::string> drawn;
  for (const DrawCmd& c : game.eng().last_frame())
    if (c.kind == DrawKind::sprite) {
      const SpriteInfo* info = game.world.assets.sprite_info(c.sprite);
      drawn.insert(info ? info->name : "#" + std::to_string(c.sprite));
    }
  EXPECT_EQ(drawn, (std::set<std::string>{controller_intro::title_picture, controller_intro::logo_picture}));
  std::set<std::string> played;
  for (const auto& p : game.eng().audio().started()) played.insert(p.name);
  EXPECT_EQ(played, std::set<std::string>{controller_intro::opening_clip});
}

TEST(Menus, ButtonsStandInTwoColumnsThatMoveApartOnWideDisplays) {
  for (auto [display, jump] : {std::pair{Size{1920, 1080}, 450.f}, std::pair{Size{2160, 1080}, 498.f}}) {
    GameWorld game(display);
    game.go("submenu");
    // The columns are measured from the middle of the game's own canvas width, not of the display
    // passed in. With a display_width of 1920 the middle is 960, so Back belongs at 510 and the
    // other buttons at 1410.
    float centre = global().display_width / 2;
    auto* back = game.eng().first<button_zpet>();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->x, centre - jump);
    for (auto* b : game.eng().each<button_parent>())
      if (b != back) {
        EXPECT_FLOAT_EQ(b->x, centre + jump);
      }
  }
}

// Where Back leads from every screen, walked with a real tap on the Back button.
TEST(BackMap, EveryScreenLeadsWhereTheMapSays) {
  // select_id is the exercise chosen when Back is tapped. The two procvicovani_nastaveni rows
  // differ in nothing else but their target: with 5 Back leads to procvicovani_seznam, with 104 to
  // procvicovani_seznam_pohadkar.
  struct Case {
    std::string from;
    int select_id;
    std::string to;
  } cases[] = {
      {"submenu", -1, "menu"},
      {"procvicovani_seznam", -1, "submenu"},
      {"procvicovani_nastaveni", 5, "procvicovani_seznam"},
      {"procvicovani_nastaveni", 104, "procvicovani_seznam_pohadkar"},
      {"procvicovani_pismenkar", 1, "procvicovani_nastaveni"},
      {"procvicovani_playroom", 1, "procvicovani_seznam"},
      {"procvicovani_ctenar", 101, "procvicovani_seznam_pohadkar"},
      {"procvicovani_seznam_pohadkar", -1, "submenu"},
      {"procvicovani_seznam_zakovska", -1, "menu"},
      {"fighter_fight", 1000, "procvicovani_seznam_fighter"},
      {"procvicovani_seznam_fighter", -1, "submenu"},
      {"fighter_nastaveni", 1000, "procvicovani_seznam_fighter"},
      {"plus", -1, "menu"},
  };
  for (auto& c : cases) {
    GameWorld game;
    // Marks the review prompt as already asked, so that it does not come up on the way out of a
    // screen.
    global().app_is_review = true;
    game.go(c.from);
    bool match = c.from == "fighter_fight";
    if (match) game.world.step(match_back_after);
    // Written after the screen has opened: a target fixed when the button was made would be the
    // same for 5 and 104, and one of those two rows would fail.
    global().exercise_select_id = c.select_id;
    auto* back = game.eng().first<button_zpet>();
    ASSERT_NE(back, nullptr) << c.from;
    bool reading = c.from == "procvicovani_playroom" || c.from == "procvicovani_ctenar" || match;
    EXPECT_EQ(back->button_text, reading ? "Ukončit" : "Zpět");
    game.world.tap(back->x, back->y);
    game.world.step(50);
    EXPECT_EQ(game.eng().screen(), c.to) << "Back from " << c.from;
  }
  EXPECT_EQ(button_zpet::back_target("menu"), "");
  EXPECT_EQ(button_zpet::back_target("intro"), "");
}

TEST(BackMap, ThePickersBackRestoresBothLetterSetsExactly) {
  GameWorld game;
  game.go("procvicovani_pismenkar");
  global_state& g = global();
  // The sets are filled in after the picker has opened, so the test knows what the saved copies
  // hold. The second copy is empty and must still overwrite Z, not be taken as nothing to restore.
  g.letters_excluded_temp = "QWX";
  g.letters_excluded_nw_temp = "";
  g.letters_excluded = "QWXABC";
  g.letters_excluded_nw = "Z";
  game.eng().first<button_zpet>()->fire();
  game.world.step(51);
  EXPECT_EQ(g.letters_excluded, "QWX");
  EXPECT_EQ(g.letters_excluded_nw, "");
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
}

TEST(BackMap, TheKeyTapsTheBackButtonUnlessItIsLocked) {
  GameWorld game;
  game.go("submenu");
  auto* back = game.eng().first<button_zpet>();
  back->button_lock = true;
  game.world.back();
  game.world.step(60);
  EXPECT_EQ(game.eng().screen(), "submenu");
  back->button_lock = false;
  game.world.back();
  game.world.step(50);
  EXPECT_EQ(game.eng().screen(), "menu");
  // Counts both key presses so far: neither the one that met a locked Back nor the one that worked
  // it fell through to leaving full screen.
  EXPECT_EQ(game.world.backend.fullscreen_leaves, 0);
  game.settle();
  game.world.back();  // the main menu has no Back button: the key leaves full screen instead
  game.world.step(60);
  EXPECT_EQ(game.eng().screen(), "menu");
  EXPECT_EQ(game.world.backend.fullscreen_leaves, 1);
}

TEST(BackMap, StopsTheTournamentMusicAndTheWinnerJingle) {
  GameWorld game;
  game.go("procvicovani_seznam_fighter");
  game.eng().audio().play("bt_music", 50, true);
  game.eng().audio().play("winner", 50, true);
  game.eng().first<button_zpet>()->fire();
  game.world.step(51);
  EXPECT_FALSE(game.eng().audio().is_playing("bt_music"));
  EXPECT_FALSE(game.eng().audio().is_playing("winner"));
}

TEST(ReviewPrompt, IsAskedOnceInTheProgramsLifeAndSaved) {
  GameWorld game;
  global().exercise_select_id = 3;
  for (int visit = 0; visit < 2; ++visit) {
    game.go("procvicovani_playroom");
    global().exercise_select_id = 3;
    game.eng().first<button_zpet>()->fire();
    game.world.step(51);
    EXPECT_EQ(game.eng().screen(), "procvicovani_seznam");
  }
  EXPECT_EQ(game.world.backend.review_prompts, 1);
  EXPECT_TRUE(global().app_is_review);
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll"));

  // Another exercise, or a later tournament, never asks.
  GameWorld other;
  // This world counts prompts on its own backend, but global() is shared with the first, which
  // left app_is_review set. The prompt expected at the end needs that flag cleared when the new
  // world is made. Exercise 5 and tournament id 4 ask nothing, id 0 does.
  global().exercise_select_id = 5;
  other.go("procvicovani_playroom");
  other.eng().first<button_zpet>()->fire();
  other.world.step(51);
  global().exercise_select_id_fight = 4;
  other.go("fighter_fight");
  other.world.step(match_back_after);
  other.eng().first<button_zpet>()->fire();
  other.world.step(51);
  EXPECT_EQ(other.world.backend.review_prompts, 0);
  global().exercise_select_id_fight = 0;
  other.go("fighter_fight");
  other.world.step(match_back_after);
  other.eng().first<button_zpet>()->fire();
  other.world.step(51);
  EXPECT_EQ(other.world.backend.review_prompts, 1);
}

TEST(StartButton, FadesTheMusicClearsTheStarsSavesAndOpensItsScreen) {
  GameWorld game;
  game.go("procvicovani_nastaveni");
  global().stars = {1, 2, 1};
  auto* start = game.eng().create<button_menu_start>(960, 700, 0);
  start->button_text = "Pusťme se do toho!";
  start->button_room = "procvicovani_playroom";
  start->fire();
  game.world.step(50);
  // The button's action has run by frame 50 and its effects are checked there; the new screen is
  // checked one frame later. Three old stars become five zeros, so zeroing the list in place would
  // not be enough.
  EXPECT_EQ(game.main().timer_left(controller_MAIN::timer_music_fade_out), 1);
  EXPECT_EQ(global().stars, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll"));
  game.world.step(1);
  EXPECT_EQ(game.eng().screen(), "procvicovani_playroom");
}

TEST(Screens, EveryScreenCanBeEnteredRestartedAndLeft) {
  GameWorld game;
  for (const std::string& name : game.eng().screen_names()) {
    // A new capture for each screen, because the count goes by contained text: a line naming
    // procvicovani_seznam_zakovska also contains procvicovani_seznam, and one capture for the
    // whole walk would count both.
    test_support::LogCapture log;
    game.go(name);
    EXPECT_EQ(game.eng().screen(), name);
    // The picker's line has always read "procvicovani_pismenka", and the story library's
    // the exercise list's; logs are compared by them.
    std::string logged = name == "procvicovani_pismenkar"         ? "procvicovani_pismenka"
                         : name == "procvicovani_seznam_pohadkar" ? "procvicovani_seznam"
                                                                  : name;
    if (name != "intro") {
      EXPECT_EQ(log.count_containing({"Controller: " + logged}), 1u) << name;
    }
    game.eng().restart_screen();
    game.world.step(2);
    EXPECT_EQ(game.eng().screen(), name);
  }
  game.go("menu");
  // controller_MAIN outlives the screens: after all the entering and restarting there must be one,
  // neither lost nor made a second time.
  EXPECT_EQ(game.eng().count<controller_MAIN>(), 1);
}

}  // namespace
