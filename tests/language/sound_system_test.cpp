// The speech queue: entries are heard one after another, each after its lead-in.
#include <gtest/gtest.h>

#include "language/sound_system.h"
#include "tests/support/game_world.h"

using namespace engine;

namespace {

TEST(SpeechQueue, ThreeEntriesQueuedInOneFrameAreHeardInTurnNeverTogether) {
  test_support::GameWorld game;
  game.go("submenu");
  Assets& assets = game.world.assets;
  SoundId prompt = assets.add_sound({"test_prompt", "sounds/p.ogg", 1000});  // 60 frames
  SoundId letter = assets.add_sound({"test_letter", "sounds/l.ogg", 500});   // 30 frames
  Audio& audio = game.eng().audio();
  // Must come before the speak() calls, because creating a sound_system drops whatever is already
  // queued.
  game.eng().create<sound_system>(0, 0, 0);
  speak(game.eng(), "test_prompt", 30);
  speak(game.eng(), "test_letter", 1);
  speak(game.eng(), "no_such_clip", 1);  // plays nothing, the queue moves on
  speak(game.eng(), "test_letter", 1);
  // Nothing has been stepped since the calls above, so the list of started sounds now holds only
  // what the loop below produces.
  audio.clear_started();
  std::vector<std::pair<std::string, std::int64_t>> heard;
  int most_at_once = 0;
  // The clips last 60 + 30 + 30 frames and the lead-ins add 33, so 400 steps leave ample room for
  // the queue to run dry.
  for (int k = 0; k < 400; ++k) {
    game.world.step();
    int playing = audio.is_playing(prompt) + audio.is_playing(letter);
    most_at_once = std::max(most_at_once, playing);
  }
  // Other sounds may start on this screen too; the name prefix keeps only the clips registered
  // here.
  for (auto& p : audio.started())
    if (p.name.rfind("test_", 0) == 0) heard.emplace_back(p.name, p.frame);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].first, "test_prompt");
  EXPECT_EQ(heard[1].first, "test_letter");
  EXPECT_EQ(heard[2].first, "test_letter");
  EXPECT_GE(heard[1].second - heard[0].second, 60 + 1);  // after the prompt ended and its lead-in
  EXPECT_EQ(most_at_once, 1);
  EXPECT_EQ(audio.started().front().priority, 20);
  EXPECT_TRUE(speech_queue().empty());
}

TEST(SpeechQueue, SpeechIsHeardWithTheSwitchOffAndANewQueueDropsWhatWaited) {
  test_support::GameWorld game;
  game.go("submenu");
  game.world.assets.add_sound({"test_prompt", "sounds/p.ogg", 300});
  global().set_volume = 0;
  speak(game.eng(), "test_prompt", 1);
  game.eng().create<sound_system>(0, 0, 0);  // created after: the entry is dropped
  game.world.step(30);
  EXPECT_FALSE(game.eng().audio().is_playing("test_prompt"));
  speak(game.eng(), "test_prompt", 1);
  // Twelve steps are past the lead-in of one frame but still inside the clip, which at 300 ms
  // lasts 18 frames.
  game.world.step(12);
  EXPECT_TRUE(game.eng().audio().is_playing("test_prompt"));
}

}  // namespace
