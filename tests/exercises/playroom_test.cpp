// The exercise host: reports become stars, the screen restarts per task, the result
// panel comes after the fifth report, and the continue button's progress mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "exercises/button_preskocit.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/exercise_items.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_pen_hint.h"
#include "exercises/writing_kit/ai_shower.h"
#include "language/sound_system.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"
#include "ui/button_restart.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Fixture for the host's timers: a test opens an exercise, arms one of the host's timers and steps
// the world to see what follows. The host is looked up anew on each call because the screen
// restarts between tasks, which replaces the host, so a pointer kept across a restart would be
// stale.
struct PlayroomTest : ::testing::Test {
  GameWorld game;
  void open(int id) { game.open_exercise(id); }
  controller_procvicovani_playroom* host() { return game.eng().first<controller_procvicovani_playroom>(); }
  // Arms the timer for one frame, so nothing has happened yet when this returns; the effect shows
  // after the next step.
  void report(int timer) { host()->set_timer(timer, 1); }
};

// Each report fills the first open star slot with 1, for solved. The report takes one frame to
// fire and the restart or the panel comes 100 frames later, so the panel is due at frame 101
// counted from the report.
TEST_F(PlayroomTest, FiveSolvedReportsGiveFiveStarsTheBestMessageAndTheAchievement) {
  open(3);
  for (int task = 0; task < 5; ++task) {
    report(controller_procvicovani_playroom::timer_task_solved);
    game.world.step(1);
    EXPECT_EQ(global().stars[std::size_t(task)], 1);
    EXPECT_EQ(game.eng().audio().started().back().name, "star");
    // The first four tasks step through to the restart. The fifth stops one frame short, at frame
    // 100 of the 101, so that the check below can catch a panel that comes too early.
    game.world.step(task < 4 ? 100 : 99);  // restarted for the next task, or...
  }
  EXPECT_FALSE(host()->playroom_win);
  game.world.step(1);  // ...the panel 100 frames after the fifth
  EXPECT_TRUE(host()->playroom_win);
  EXPECT_EQ(host()->playroom_stars, 5);
  game.world.step();
  EXPECT_NE(game.world.text("SKVĚLÁ PRÁCE!"), nullptr);
  EXPECT_NE(game.world.text("CVIČENÍ DOKONČENO"), nullptr);
  EXPECT_EQ(global().achiev_buffer, (std::vector<int>{0}));
  EXPECT_EQ(game.eng().count<button_restart>(), 1);
  EXPECT_EQ(game.eng().first<button_zpet>()->button_text, "UKONČIT");
  EXPECT_EQ(game.eng().count<button_preskocit_dalsi>(), 0);
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll"));
}

// The exercise's controller stays with the screen after its last task; the panel shows
// nothing of that task and no balloon comes up over it. Every exercise that can be
// played reaches its panel so.
struct EveryExercise : ::testing::TestWithParam<int> {
  GameWorld game;
};

TEST_P(EveryExercise, ReachesItsResultPanelWhichShowsNothingOfTheLastTask) {
  const int id = GetParam();
  // Four slots are filled beforehand, so a single report counts as the fifth and leads straight to
  // the panel. No restart comes between, which is why the host pointer may be kept here.
  game.open_exercise(id, {.stars = {1, 1, 1, 1, 0}});
  game.world.step(400);  // the balloons are up and the writing is shown
  auto* host = game.eng().first<controller_procvicovani_playroom>();
  host->set_timer(controller_procvicovani_playroom::timer_task_solved, 1);
  // One frame for the timer to fire and 100 until the panel.
  game.world.step(101);
  ASSERT_TRUE(host->playroom_win);
  // A long wait with the panel up, so that anything the task had set going has time to appear and
  // be caught.
  game.world.step(700);
  EXPECT_EQ(game.eng().count<exercise_item>(), 0);
  // A set, so a text drawn several times counts once, while one extra or one absent text fails the
  // comparison.
  std::set<std::string> shown;
  for (const DrawCmd* t : game.world.texts()) shown.insert(t->text.str());
  EXPECT_EQ(shown, (std::set<std::string>{"CVIČENÍ DOKONČENO", "SKVĚLÁ PRÁCE!", "OPAKOVAT", "UKONČIT"}));
}

// The label becomes part of the test's name, so it must differ for each exercise and hold nothing
// but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Playable, EveryExercise, ::testing::ValuesIn(test_support::playable_exercises()),
                         [](const auto& info) { return test_support::exercise_label(info.param); });

// A skip writes 2 into its slot and does not wait the 100 frames of a solved task: the first frame
// records it, the second restarts the screen or, after the fifth, raises the panel.
TEST_F(PlayroomTest, FiveSkipsGiveFiveBlackStarsTheLowestMessageAndStillTheAchievement) {
  open(1);
  for (int task = 0; task < 4; ++task) {
    report(controller_procvicovani_playroom::timer_task_skipped);
    game.world.step(2);  // restarted on the next frame
    EXPECT_FALSE(host()->playroom_win);
  }
  report(controller_procvicovani_playroom::timer_task_skipped);
  game.world.step(1);
  EXPECT_FALSE(host()->playroom_win);
  game.world.step(1);  // a skipped fifth task: the panel on the next frame
  EXPECT_TRUE(host()->playroom_win);
  EXPECT_EQ(global().stars, (std::vector<int>{2, 2, 2, 2, 2}));
  game.world.step();
  EXPECT_NE(game.world.text("NA TOMHLE MUSÍŠ JEŠTĚ ZAPRACOVAT"), nullptr);
  EXPECT_EQ(global().achiev_buffer, (std::vector<int>{2}));
}

// With no slot left at 0 the report has nowhere to go. The 150 frames are well past the 101 a
// fifth star needs, so a panel would have come by then, and the stars must stand as they were.
TEST_F(PlayroomTest, AReportAfterTheFifthSlotOnlyPlaysFadesAndLocks) {
  open(3);
  global().stars = {1, 1, 1, 2, 1};
  report(controller_procvicovani_playroom::timer_task_solved);
  game.world.step(1);
  EXPECT_EQ(game.eng().audio().started().back().name, "star");
  EXPECT_TRUE(game.main().effect_fader_enable);
  EXPECT_TRUE(game.eng().first<button_zpet>()->button_lock);
  game.world.step(150);
  EXPECT_FALSE(host()->playroom_win);
  EXPECT_EQ(global().stars, (std::vector<int>{1, 1, 1, 2, 1}));
}

// One of the two buttons stands on the screen, not both, and which one depends on the exercise.
// Each case opens its exercise afresh, so the last check reads the screen of exercise 11.
TEST_F(PlayroomTest, TheExtraButtonFollowsTheExercise) {
  struct Case {
    int id;
    bool skip;
    const char* caption;
  } cases[] = {{1, true, "Přeskočit"}, {2, false, "Další slovo"}, {3, false, "Pokračovat"},
               {5, false, "Zkontrolovat"}, {6, false, "Pokračovat"}, {11, true, "Přeskočit"}};
  for (auto& c : cases) {
    open(c.id);
    EXPECT_EQ(game.eng().count<button_preskocit>(), c.skip ? 1 : 0) << c.id;
    EXPECT_EQ(game.eng().count<button_preskocit_dalsi>(), c.skip ? 0 : 1) << c.id;
    const std::string caption = c.skip ? game.eng().first<button_preskocit>()->button_text
                                       : game.eng().first<button_preskocit_dalsi>()->button_text;
    EXPECT_EQ(caption, c.caption) << c.id;
  }
  EXPECT_EQ(game.eng().first<button_zpet>()->button_text, "Ukončit");
}

// The sum of the steps must go above 100, not just reach it. Three steps of 35 make 105 and
// unlock; 200/17 is about 11.76, so eight steps give 94.1 and the ninth 105.9. Four steps of 25 or
// two of 50 make exactly 100 and stay locked.
TEST_F(PlayroomTest, ProgressStepsUnlockOnlyOnceTheyPassAHundred) {
  struct Case {
    float step;
    int steps_to_unlock;  // 0: never
  } cases[] = {{35, 3}, {200.0f / 17.0f, 9}, {25, 0}, {50, 0}};
  for (auto& c : cases) {
    open(6);
    auto* next = game.eng().first<button_preskocit_dalsi>();
    next->start_progress(c.step);
    int unlocked_at = 0;
    for (int k = 1; k <= 12 && !unlocked_at; ++k) {
      // For the rows that must not unlock, another step would pass 100 and free the button: with
      // 25 the loop leaves at k = 5, before the sum could become 125.
      if (c.steps_to_unlock == 0 && c.step * static_cast<float>(k) > 100) break;  // stop at exactly 100
      next->set_timer(button_preskocit_dalsi::timer_progress_step, 1);
      next->set_timer(button_preskocit_dalsi::timer_progress_step, 1);  // two arms in a frame: one step
      game.world.step(80);
      if (!next->button_lock) unlocked_at = k;
    }
    EXPECT_EQ(unlocked_at, c.steps_to_unlock) << c.step;
    if (c.steps_to_unlock) {
      EXPECT_FLOAT_EQ(next->alpha, 1);
      EXPECT_EQ(next->tint, c_white);
    }
  }
}

// Where the finger went down does not matter, as the release over the button is what counts. The
// lock comes at once, while the star is written a frame later, when the report fires.
TEST_F(PlayroomTest, ContinueReportsOnAReleaseOverItAndLocks) {
  open(3);
  auto* next = game.eng().first<button_preskocit_dalsi>();
  game.world.press(next->x - 100, next->y + 300);  // begun elsewhere
  game.world.move(next->x, next->y);
  game.world.release(next->x, next->y);
  EXPECT_TRUE(next->button_lock);
  game.world.step(1);
  EXPECT_EQ(global().stars[0], 1);
  game.world.tap(next->x, next->y);  // locked: no second report
  game.world.step(1);
  EXPECT_EQ(global().stars[1], 0);
}

// Both reports are armed in the same frame and must leave one skip button, placed at height 250.
// Exercise 3 takes the same reports and gets none.
TEST_F(PlayroomTest, TheSkipIsOfferedOnceBelowTheContinueButtonButNeverInTheBasicExercise) {
  open(5);
  report(controller_procvicovani_playroom::timer_offer_skip);
  report(controller_procvicovani_playroom::timer_offer_skip);
  game.world.step(2);
  ASSERT_EQ(game.eng().count<button_preskocit>(), 1);
  EXPECT_FLOAT_EQ(game.eng().first<button_preskocit>()->y, 250);
  open(3);
  report(controller_procvicovani_playroom::timer_offer_skip);
  game.world.step(2);
  EXPECT_EQ(game.eng().count<button_preskocit>(), 0);
}

// The hand waits for the change from locked and dim to free and bright; 70 frames of a locked
// button do not bring it.
TEST_F(PlayroomTest, TheHandShowsOnceWhenADimmedContinueButtonBecomesFree) {
  game.go("submenu");
  game.open_exercise(3, {.frames = 1});
  auto* next = game.eng().first<button_preskocit_dalsi>();
  next->button_lock = true;
  next->alpha = 0.3f;
  game.world.step(70);
  EXPECT_FALSE(next->hand_shown());
  // Created just before the button is freed, so the count covers the log from that moment on.
  test_support::LogCapture log;
  next->button_lock = false;
  next->alpha = 1;
  game.world.step(2);
  EXPECT_TRUE(next->hand_shown());
  EXPECT_EQ(log.count_containing({"HAND a"}), 1u);
  game.world.press(next->x, next->y);
  EXPECT_FALSE(next->hand_shown());  // a press takes it away
}

// Covers table entries the plays of five solved or five skipped tasks do not reach. An exercise
// without an achievement, such as 99, gives -1.
TEST(Playroom, AchievementsAndMessagesByTheTables) {
  EXPECT_EQ(exercise_achievement(1), 2);
  EXPECT_EQ(exercise_achievement(10), 3);
  EXPECT_EQ(exercise_achievement(99), -1);
  EXPECT_STREQ(result_message(2), "PŘÍŠTĚ TO ZKUS TROCHU LÉPE");
  EXPECT_STREQ(result_message(4), "TOHLE SE TI POVEDLO!");
}

}  // namespace

namespace {

// Nothing of a finished task goes on: what it drew, what it says.
struct TaskEnd : ::testing::Test {
  GameWorld game;
  controller_procvicovani_playroom* host() { return game.eng().first<controller_procvicovani_playroom>(); }
  // Counts the starts of one clip from the given frame on, that frame included. It sees what the
  // audio still keeps in its list of started clips.
  int started_since(std::int64_t frame, const std::string& name) {
    int n = 0;
    for (const auto& p : game.eng().audio().started()) n += p.frame >= frame && p.name == name;
    return n;
  }
};

// The hint option is set before the exercise opens so that the demonstration is part of the task.
TEST_F(TaskEnd, TheWritingDemonstrationGoesWithTheLastTaskWhenItEndsMidWay) {
  global().param_hnt = 1;
  game.open_exercise(5, {.stars = {1, 1, 1, 1, 0}, .frames = 1});
  // Lands 30 frames after both delays have run out, in the middle of the demonstration; the
  // assertion below makes sure of it, since the later zero counts would prove nothing otherwise.
  game.world.step(ai_painter::start_delay + ai_painter::demonstration_delay + 30);
  ASSERT_TRUE(game.eng().exists<ai_shower>());  // the pen is writing
  host()->set_timer(controller_procvicovani_playroom::timer_task_solved, 1);
  game.world.step(102);
  ASSERT_TRUE(host()->playroom_win);
  EXPECT_EQ(game.eng().count<ai_shower>(), 0);
  EXPECT_EQ(game.eng().count<ai_pen_hint>(), 0);
  game.world.step(200);
  EXPECT_EQ(game.eng().count<ai_pen_hint>(), 0);  // no trail laid after the panel either
}

// One clip is being spoken and another is waiting when a skip brings the panel two frames later.
// The first must be cut off and the second dropped from the queue.
TEST_F(TaskEnd, SpeechStillQueuedOrSpokenIsNotHeardOverTheResultPanel) {
  game.open_exercise(5, {.stars = {1, 1, 1, 1, 0}});
  silence_speech(game.eng());  // the task's own prompt aside
  speak(game.eng(), "zkus_to_jeste_jednou", 1);
  speak(game.eng(), "vyborne", 40);
  game.world.step(12);  // the first is spoken, the second waits
  ASSERT_TRUE(game.eng().audio().is_playing("zkus_to_jeste_jednou"));
  host()->set_timer(controller_procvicovani_playroom::timer_task_skipped, 1);
  game.world.step(2);
  ASSERT_TRUE(host()->playroom_win);
  std::int64_t panel = game.eng().frame();
  EXPECT_FALSE(game.eng().audio().is_playing("zkus_to_jeste_jednou"));
  // Longer than the second clip's delay of 40, so it would have been heard by now if it were still
  // queued.
  game.world.step(120);
  EXPECT_EQ(started_since(panel, "vyborne"), 0);
  EXPECT_TRUE(speech_queue().empty());
}

// Timeline: the star falls near frame 342, the second card would speak at 400 and the restart
// comes 100 frames after the star, near 442. Silence is checked up to the restart, then the two
// queued clips are looked for in the next task.
TEST_F(TaskEnd, AWordCardDoesNotSpeakAfterTheStarNorDoesTheQueueReachTheNextTask) {
  global().param_ltr = 0;  // A
  game.open_exercise(3, {.frames = 1});  // stage 0: two word cards, speaking at 250 and 400
  game.world.step(340);  // the second card's moment falls between the star and the restart
  host()->set_timer(controller_procvicovani_playroom::timer_task_solved, 1);
  game.world.step(1);
  const std::int64_t star = game.eng().frame();
  // The delay of 150 outlasts the 100 frames to the restart, so this clip would sound in the next
  // task unless the queue is emptied.
  speak(game.eng(), "vyborne", 150);              // still in its lead-in at the restart
  speak(game.eng(), "zkus_to_jeste_jednou", 1);  // still queued behind it
  game.world.step(99);  // the second card's moment passes before the restart
  int after_star = 0;
  for (const auto& p : game.eng().audio().started()) after_star += p.frame >= star && p.name != "star";
  EXPECT_EQ(after_star, 0);
  // Reaches 300 frames past the star, beyond the moment the 150-frame clip was due.
  game.world.step(200);  // the next task
  EXPECT_FALSE(host()->playroom_task_over);
  EXPECT_EQ(started_since(star, "vyborne"), 0);
  EXPECT_EQ(started_since(star, "zkus_to_jeste_jednou"), 0);
}

}  // namespace
