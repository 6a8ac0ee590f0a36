// The application controller: canvas, fader, tap-versus-drag, music and start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "language/sound_system.h"
#include "core/shared_ops.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;
using test_support::GameWorld;

namespace {

TEST(Canvas, FollowsTheDisplaysShapeOnA1920By1080Basis) {
  struct Case {
    Size display;
    float width, height, pos_jump;
  } cases[] = {
      {{1920, 1080}, 1920, 1080, 450}, {{1280, 720}, 1920, 1080, 450}, {{2160, 1080}, 2160, 1080, 498},
      {{2400, 1080}, 2400, 1080, 546}, {{1024, 768}, 1920, 1440, 450}, {{2048, 1536}, 1920, 1440, 450},
  };
  for (auto& c : cases) {
    GameWorld game(c.display);
    EXPECT_FLOAT_EQ(global().display_width, c.width) << c.display.w << "x" << c.display.h;
    EXPECT_FLOAT_EQ(global().display_height, c.height) << c.display.w << "x" << c.display.h;
    EXPECT_FLOAT_EQ(global().pos_jump, c.pos_jump) << c.display.w << "x" << c.display.h;
    EXPECT_EQ(game.world.backend.canvas, (Size{int(c.width), int(c.height)}));
  }
  test_support::LogCapture log;
  GameWorld tablet({1024, 768});
  EXPECT_GE(log.count_containing({"TABLET SPECIAL RES: 1440"}), 1u);  // at start-up and at every screen
  EXPECT_GE(log.count_containing({"Resolution set: 1920:1440"}), 1u);
}

TEST(StartUp, SetsEveryGlobalAndArmsTheFirstLoadAndMusicCheck) {
  test_support::LogCapture log;
  GameWorld game;
  const global_state& g = global();
  auto lines = log.lines();
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_EQ(at("Controller: MAIN"), 0);  // before anything else, the first screen included
  EXPECT_LT(at("Nacteno pismen: " + std::to_string(global().words_count)), at("Screen: intro"));
  EXPECT_GT(g.words_count, 2000);
  EXPECT_EQ(g.fighter_progress[0], -1);
  EXPECT_EQ(g.fighter_progress[20], -2);
  EXPECT_EQ(g.exercise_select_id, -1);
  EXPECT_TRUE(g.mouse_archer);
  EXPECT_EQ(g.achiev[13].title, "Zlato nad sůl");
  EXPECT_NE(game.eng().find(g.p_system), nullptr);
  EXPECT_EQ(game.main().timer_left(controller_MAIN::timer_first_load), 10);
  EXPECT_EQ(game.main().timer_left(controller_MAIN::timer_music_check), 100);
}

TEST(Fader, CoversOverFiftyFramesThenUnlocksWhenItHasFallenBack) {
  GameWorld game;
  game.settle();
  game.settle();
  controller_MAIN& m = game.main();
  ASSERT_FALSE(m.effect_fader_lock);
  m.effect_fader_value = 0;  // the last fade may have ended a step below 0
  start_fade(game.eng());
  game.world.step(49);
  EXPECT_TRUE(m.effect_fader_enable);
  EXPECT_TRUE(m.effect_fader_lock);
  game.world.step(1);
  EXPECT_FALSE(m.effect_fader_enable);  // the value passed 1.5 at the 50th frame
  EXPECT_GT(m.effect_fader_value, 1.5);
  game.world.step(49);
  EXPECT_TRUE(m.effect_fader_lock);
  game.world.step(3);
  EXPECT_LE(m.effect_fader_value, 0);
  EXPECT_FALSE(m.effect_fader_lock);
}

TEST(TapOrDrag, FifteenAFrameAndFiftyFromTheStartAreStillATap) {
  struct Case {
    std::vector<float> path;  // x of each frame of the press; y stays
    bool stays_tap;
  } cases[] = {
      {{500, 515, 530, 545}, true},             // 15 a frame, 45 from the start
      {{500, 516}, false},                      // 16 in one frame
      {{500, 510, 520, 530, 540, 550}, true},   // exactly 50 from the start
      {{500, 510, 520, 530, 540, 551}, false},  // 51 from the start
      {{500, 540, 500, 540, 500}, false},       // jumps of 40
      {{500, 500, 500, 500}, true},             // held still, however long
  };
  for (auto& c : cases) {
    GameWorld game;
    game.settle();
    game.world.press(c.path[0], 300);
    for (std::size_t k = 1; k < c.path.size(); ++k) game.world.move(c.path[k], 300);
    EXPECT_EQ(global().mouse_archer, c.stays_tap) << c.path.back();
    game.world.release(c.path.back(), 300);
    EXPECT_TRUE(global().mouse_archer);  // a new press starts as a tap again
  }
}

struct MusicTest : ::testing::Test {
  GameWorld game;
  Audio& audio = game.eng().audio();
  bool music_on() { return audio.is_playing("main_acustic"); }
};

TEST_F(MusicTest, StartsAtTheFirstCheckAndRestartsEverySixtyFramesWhenTheSwitchIsOn) {
  if (audio.find("main_acustic") < 0) GTEST_SKIP() << "no music clip built";
  game.world.step(99);
  EXPECT_FALSE(music_on());
  game.world.step(1);
  EXPECT_TRUE(music_on());
  EXPECT_EQ(audio.started().back().priority, 50);
  EXPECT_FALSE(audio.started().back().loop);

  audio.stop("main_acustic");
  global().set_volume = 0;
  game.world.step(120);
  EXPECT_FALSE(music_on());
  global().set_volume = 1;
  game.world.step(60);
  EXPECT_TRUE(music_on());
}

TEST_F(MusicTest, FadesOutOnRequestStopsAndComesBackFromSilence) {
  if (audio.find("main_acustic") < 0) GTEST_SKIP() << "no music clip built";
  game.world.step(101);
  ASSERT_TRUE(music_on());
  SoundId clip = audio.find("main_acustic");
  request_music_fade_out(game.eng());
  game.world.step(1);
  game.world.step(60);  // 1000 ms at 60 frames a second
  EXPECT_FLOAT_EQ(audio.gain(clip), 0);
  EXPECT_FALSE(music_on());  // stopped 60 frames after the request

  // The exercise screen is music-free; a list screen plays it again, rising from silence.
  game.go("procvicovani_playroom");
  game.world.step(120);
  EXPECT_FALSE(music_on());
  game.eng().goto_screen("procvicovani_seznam");
  int waited = 0;
  while (!music_on() && waited < 61) game.world.step(), ++waited;
  ASSERT_TRUE(music_on());  // at the next 60-frame check
  EXPECT_LT(audio.gain(clip), 0.05f);
  game.world.step(60);
  EXPECT_FLOAT_EQ(audio.gain(clip), 1);
}

// A minimised or unfocused window: the music rests and the speech being said is cut; the
// music is heard again when the window comes back, and nothing restarts it meanwhile.
TEST_F(MusicTest, RestsWhileTheWindowIsInTheBackgroundAndComesBackAfter) {
  if (audio.find("main_acustic") < 0) GTEST_SKIP() << "no music clip built";
  game.world.step(101);
  ASSERT_TRUE(music_on());
  SoundId clip = audio.find("main_acustic");
  game.world.step(60);
  ASSERT_FLOAT_EQ(audio.gain(clip), 1);
  if (!game.eng().exists<sound_system>()) game.eng().create<sound_system>(0, 0, 0);
  speak(game.eng(), "ltr_a", 1);
  for (int k = 0; k < 60 && !audio.is_playing("ltr_a"); ++k) game.world.step();
  ASSERT_TRUE(audio.is_playing("ltr_a"));

  game.eng().set_in_background(true);
  EXPECT_FLOAT_EQ(audio.gain(clip), 0);
  EXPECT_FALSE(audio.is_playing("ltr_a"));
  audio.stop(clip);  // the loop ends while nobody listens: the check does not start it again
  audio.clear_started();
  game.world.step(240);
  EXPECT_TRUE(audio.started().empty());

  game.eng().set_in_background(false);
  EXPECT_FLOAT_EQ(audio.gain(clip), 1);
  game.world.step(61);
  EXPECT_TRUE(music_on());
}

TEST(SharedOps, StringToArrayCountsCzechLettersOnceAndTheCalculatorCounts) {
  test_support::LogCapture log;
  EXPECT_EQ(string_to_array("kůň"), (std::vector<std::string>{"k", "ů", "ň"}));
  EXPECT_EQ(log.lines().back(), "Array chars: [k,ů,ň]");
  EXPECT_TRUE(string_to_array("").empty());
  EXPECT_EQ(array_calculator({1, 2, 1, 0, 1}, 1), 3);
  EXPECT_EQ(array_calculator({}, 1), 0);
}

TEST(SharedOps, SoundFollowsTheSwitchAndSoundFVariesThePitch) {
  GameWorld game;
  Audio& audio = game.eng().audio();
  if (audio.find("click") < 0) GTEST_SKIP() << "no click clip built";
  audio.clear_started();
  global().set_volume = 0;
  sound(game.eng(), "click");
  sound_f(game.eng(), "click");
  EXPECT_TRUE(audio.started().empty());
  global().set_volume = 1;
  std::set<float> pitches;
  for (int k = 0; k < 60; ++k) sound_f(game.eng(), "click");
  for (auto& p : audio.started()) {
    EXPECT_EQ(p.priority, 20);
    pitches.insert(std::round(p.pitch * 10) / 10);
  }
  EXPECT_EQ(pitches, (std::set<float>{0.8f, 0.9f, 1.0f, 1.1f, 1.2f}));
}

}  // namespace
