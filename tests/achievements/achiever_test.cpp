// The achievement announcer and the record book: an achievement is earned and saved the
// moment it is pushed, announced once whatever happens after, never on the exercise
// screen, and shown in the record book.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "achievements/achiev_table.h"
#include "achievements/controller_achiever.h"
#include "achievements/controller_procvicovani_seznam_zakovska.h"
#include "core/save_file.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;
using test_support::GameWorld;

namespace {

int clips_started(Engine& e, const std::string& name) {
  const auto& started = e.audio().started();
  return static_cast<int>(std::count_if(started.begin(), started.end(), [&](const auto& p) { return p.name == name; }));
}

// Frame and index of every toast that starts fading in, over `frames` frames.
std::vector<std::pair<std::int64_t, int>> toasts_over(GameWorld& game, int frames) {
  std::vector<std::pair<std::int64_t, int>> toasts;
  auto* announcer = game.eng().first<controller_achiever>();
  int phase = announcer->achiev_phase;
  for (int k = 0; k < frames; ++k) {
    game.world.step();
    if (announcer->achiev_phase == controller_achiever::fading_in && phase != controller_achiever::fading_in)
      toasts.emplace_back(game.eng().frame(), announcer->achiev_id);
    phase = announcer->achiev_phase;
  }
  return toasts;
}

TEST(AchievementTable, FifteenRowsWithTheirPicturesAndTheRightSpellings) {
  auto table = achiev_table();
  ASSERT_EQ(table.size(), 15u);
  EXPECT_EQ(table[3].description, "Najdi všechna písmenka\nve cvičení: Písmenkové pexeso");
  EXPECT_EQ(table[10].description, "Nauč se tvořit slabiky z písmenek\nve cvičení: Písmenka a slabiky");
  EXPECT_EQ(table[12].description, "Dokonči svůj první turnaj\nv Písmenkovém turnaji");
  EXPECT_EQ(table[13].description, "Získej svoji první zlatou medaili\nv Písmenkovém turnaji");
  EXPECT_EQ(table[14].description, "Získej všechny medaile\nv Písmenkovém turnaji");
  GameWorld game;
  for (const achiev_row& row : table) {
    EXPECT_EQ(row.earned, 0);
    EXPECT_EQ(std::count(row.description.begin(), row.description.end(), '\n'), 1) << row.title;
    EXPECT_GE(game.eng().assets().sprite(row.picture), 0) << row.picture;
  }
}

TEST(Achiever, OneAnnouncerLivesAcrossScreensAndTheQueueStartsEmpty) {
  GameWorld game;
  EXPECT_EQ(game.eng().count<controller_achiever>(), 1);
  EXPECT_TRUE(global().achiev_buffer.empty());
  game.go("menu");
  game.go("procvicovani_seznam_zakovska");
  EXPECT_EQ(game.eng().count<controller_achiever>(), 1);
}

TEST(Achiever, AnAchievementIsAnnouncedOnceHoweverOftenItIsPushed) {
  test_support::LogCapture log;
  GameWorld game;
  game.go("menu");
  for (int k = 0; k < 3; ++k) achiev_push(game.eng(), 2);
  EXPECT_EQ(global().achiev[2].earned, 1);
  auto toasts = toasts_over(game, 400);
  for (int k = 0; k < 2; ++k) achiev_push(game.eng(), 2);
  auto later = toasts_over(game, 400);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].second, 2);
  EXPECT_TRUE(later.empty());
  EXPECT_EQ(log.count_containing({"ACHIEV: add 2"}), 1u);
  EXPECT_EQ(clips_started(game.eng(), "achiev"), 1);
  EXPECT_EQ(game.eng().first<controller_achiever>()->achiev_phase, controller_achiever::hidden);
}

TEST(Achiever, TwoPushesGiveTwoToastsTwoHundredFiftyFramesApartInPushOrder) {
  GameWorld game;
  game.go("menu");
  achiev_push(game.eng(), 14);
  achiev_push(game.eng(), 12);
  auto toasts = toasts_over(game, 600);
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0].second, 14);
  EXPECT_EQ(toasts[1].second, 12);
  EXPECT_EQ(toasts[1].first - toasts[0].first, 250);
}

TEST(Achiever, AToastFadesInOverFiftyFramesStaysAHundredAndFadesOutOverFifty) {
  GameWorld game;
  game.go("menu");
  auto* announcer = game.eng().first<controller_achiever>();
  achiev_push(game.eng(), 5);
  for (int k = 0; k < 61 && announcer->achiev_phase != controller_achiever::fading_in; ++k) game.world.step();
  ASSERT_EQ(announcer->achiev_phase, controller_achiever::fading_in);
  ASSERT_DOUBLE_EQ(announcer->achiev_fade, 0.02);  // the poll's frame made the first step
  std::int64_t start = game.eng().frame();
  std::vector<std::int64_t> changes;
  int phase = announcer->achiev_phase;
  for (int k = 0; k < 260; ++k) {
    game.world.step();
    if (announcer->achiev_phase != phase) changes.push_back(game.eng().frame() - start);
    phase = announcer->achiev_phase;
  }
  // Fifty steps in (the poll's frame and 49 more), a hundred frames shown, fifty steps out.
  EXPECT_EQ(changes, (std::vector<std::int64_t>{49, 149, 198}));
  EXPECT_EQ(phase, controller_achiever::hidden);
  EXPECT_EQ(announcer->achiev_fade, 0);
}

// The end of a story and of a match have their heading where the toast stands: the toast
// waits for the screen the child goes to next.
TEST(Achiever, NoToastOverTheReadersOrTheMatchsEndScreenOneOnTheNextScreen) {
  const std::pair<const char*, const char*> screens[] = {{"procvicovani_ctenar", "procvicovani_seznam_pohadkar"},
                                                         {"fighter_fight", "procvicovani_seznam_fighter"}};
  for (auto [screen, next] : screens) {
    SCOPED_TRACE(screen);
    GameWorld game;
    game.world.step(20);
    global().exercise_select_id = screen == std::string("fighter_fight") ? 1000 : 101;
    game.eng().goto_screen(screen);
    game.world.step(2);
    achiev_push(game.eng(), 11);
    EXPECT_TRUE(toasts_over(game, 300).empty());
    game.eng().goto_screen(next);
    game.world.step();
    EXPECT_EQ(toasts_over(game, 60).size(), 1u);
  }
}

// The exercise host pushes at the result panel; the toast waits for the list.
TEST(Achiever, NoToastOnTheExerciseScreenAndOneWithinSixtyFramesOfLeavingIt) {
  GameWorld game;
  game.open_exercise(1, {.stars = {1, 1, 1, 1, 1}});
  auto* host = game.eng().first<controller_procvicovani_playroom>();
  host->set_timer(controller_procvicovani_playroom::timer_finish, 1);
  game.world.step(2);
  ASSERT_TRUE(host->playroom_win);
  EXPECT_EQ(global().achiev[2].earned, 1);  // earned already, the toast deferred
  EXPECT_TRUE(toasts_over(game, 600).empty());
  EXPECT_EQ(clips_started(game.eng(), "achiev"), 0);
  game.eng().goto_screen("procvicovani_seznam");
  game.world.step();
  auto toasts = toasts_over(game, 60);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].second, 2);
  EXPECT_TRUE(toasts_over(game, 600).empty());
}

TEST(Achiever, AnAchievementPushedAndTheGameClosedRightAfterIsEarnedAtTheNextStart) {
  GameWorld first;
  first.open_exercise(3, {.stars = {1, 1, 1, 1, 1}});
  first.eng().first<controller_procvicovani_playroom>()->set_timer(controller_procvicovani_playroom::timer_finish, 1);
  first.world.step(2);  // the result panel; the game is closed here

  GameWorld second(Size{1920, 1080}, false);
  std::filesystem::copy(first.dir.path() / save_file_name, second.dir.path() / save_file_name);
  second.begin();
  second.world.step(10);
  EXPECT_EQ(global().achiev[0].earned, 1);
  for (int i = 1; i < 15; ++i) EXPECT_EQ(global().achiev[std::size_t(i)].earned, 0) << i;
}

TEST(Achiever, TheToastKeepsItsPlaceOnAScrolledListAndComesAfterEveryOtherDrawing) {
  GameWorld game;
  game.go("procvicovani_seznam_zakovska");
  game.eng().camera().x = 3000;
  achiev_push(game.eng(), 7);
  toasts_over(game, 120);
  const DrawCmd* title = game.world.text("„A“ jako domeček");
  const DrawCmd* caption = game.world.text("Nový záznam v žákovské knížce");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(caption->x, 1920.0f / 2 - 300);
  // Only the fader's cover and the overlay come after the toast's title.
  const DrawList& frame = game.eng().last_frame();
  std::size_t at = 0;
  for (std::size_t k = 0; k < frame.size(); ++k)
    if (frame[k].kind == DrawKind::text && frame[k].text == "„A“ jako domeček") at = k;
  EXPECT_LE(frame.size() - at, 3u);
}

TEST(RecordBook, EarnedCardsShowTheirPictureAndTheOthersSayNotEarned) {
  GameWorld game;
  global().achiev[0].earned = 1;
  game.go("procvicovani_seznam_zakovska");
  EXPECT_EQ(game.eng().camera().x, 0);
  std::size_t not_earned = 0;
  // On the screen (the strip's other cards are drawn beyond its edge).
  for (const DrawCmd* t : game.world.texts()) not_earned += t->text == "Nezískáno" && t->x < 1920;
  EXPECT_EQ(not_earned, 1u);  // the second card; the first is earned
  EXPECT_NE(game.world.text("Moje první písmenko"), nullptr);
  EXPECT_NE(game.world.text("Žákovská knížka"), nullptr);
  // The earned picture in its colours, the other a black silhouette.
  SpriteId first = game.eng().assets().sprite("spr_achiev_1"), second = game.eng().assets().sprite("spr_achiev_2");
  for (const DrawCmd& c : game.eng().last_frame()) {
    if (c.kind != DrawKind::sprite) continue;
    if (c.sprite == first) {
      EXPECT_EQ(c.colour, c_white);
    } else if (c.sprite == second) {
      EXPECT_EQ(c.colour, c_black);
    }
  }
}

TEST(RecordBook, TheStripRunsToItsLastCardAndOpensAtItsStartEveryTime) {
  GameWorld game;
  game.go("procvicovani_seznam_zakovska");
  game.world.drag(1800, 500, 100, 500, 4);
  for (int k = 0; k < 12; ++k) game.world.drag(1800, 500, 100, 500, 4);
  game.world.step(100);  // the glide has ended at the far end; the drift has not resumed
  EXPECT_EQ(game.eng().camera().x, controller_procvicovani_seznam_zakovska::list_width - 1920);
  EXPECT_NE(game.world.text("Na vrcholu světa"), nullptr);
  game.go("menu");
  game.go("procvicovani_seznam_zakovska");
  EXPECT_EQ(game.eng().camera().x, 0);
}

}  // namespace
