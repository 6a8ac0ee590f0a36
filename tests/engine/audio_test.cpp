// Sound on the virtual clock: lengths, loops, pitch, priorities and the clip's own gain.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "tests/support/log_capture.h"

using namespace engine;

namespace {

struct AudioTest : ::testing::Test {
  Assets assets;
  Audio audio{assets};
  std::int64_t frame = 0;
  SoundId half_second = -1, music = -1;

  void SetUp() override {
    half_second = assets.add_sound({"ding", "sounds/ding.ogg", 500});
    music = assets.add_sound({"music", "sounds/music.ogg", 60000});
  }
  void advance(int frames) {
    for (int k = 0; k < frames; ++k) audio.advance(++frame, 1000.0 / 60.0);
  }
};

TEST_F(AudioTest, AClipOfDMillisecondsPlaysForDTimes60Over1000Frames) {
  audio.play(half_second, 10);
  advance(29);
  EXPECT_TRUE(audio.is_playing(half_second));
  advance(1);
  EXPECT_FALSE(audio.is_playing(half_second));

  // Twice the pitch is twice the speed.
  audio.play(half_second, 10, false, 1, 2.0f);
  advance(14);
  EXPECT_TRUE(audio.is_playing("ding"));
  advance(1);
  EXPECT_FALSE(audio.is_playing("ding"));

  audio.play(half_second, 10, true);
  advance(600);
  EXPECT_TRUE(audio.is_playing(half_second));
  audio.stop("ding");
  EXPECT_FALSE(audio.is_playing(half_second));
}

TEST_F(AudioTest, AMissingNameIsNoClipAndNeverACrash) {
  audio.play("no_such_clip", 50);
  audio.stop("no_such_clip");
  audio.set_gain("no_such_clip", 0, 1000);
  EXPECT_FALSE(audio.is_playing("no_such_clip"));
  EXPECT_TRUE(audio.started().empty());
  EXPECT_EQ(audio.find("no_such_clip"), -1);
}

TEST_F(AudioTest, WhenEveryChannelIsBusyTheLeastImportantPlayGivesWay) {
  for (int k = 0; k < Audio::virtual_channels; ++k) audio.play(music, 10);
  ASSERT_EQ(audio.started().size(), static_cast<std::size_t>(Audio::virtual_channels));

  audio.play(half_second, 5);  // less important than everything playing: dropped
  EXPECT_FALSE(audio.is_playing(half_second));
  EXPECT_EQ(audio.started().size(), static_cast<std::size_t>(Audio::virtual_channels));

  audio.play(half_second, 20);  // more important: one of the music plays stops for it
  EXPECT_TRUE(audio.is_playing(half_second));
  EXPECT_EQ(audio.started().back().name, "ding");
  EXPECT_EQ(audio.started().back().priority, 20);
}

// A record of every play ever started grew by some 117 bytes a play for as long as a
// child played; only the latest are kept.
TEST_F(AudioTest, TheRecordOfStartedPlaysKeepsOnlyTheLatest) {
  for (int k = 0; k < 5000; ++k) {
    audio.play(half_second, k % 7);
    advance(40);
  }
  ASSERT_EQ(audio.started().size(), Audio::started_kept);
  EXPECT_EQ(audio.started().back().priority, 4999 % 7);
  EXPECT_EQ(audio.started().front().priority, static_cast<int>((5000 - Audio::started_kept) % 7));
}

TEST_F(AudioTest, TheGainRampsOverMillisecondsAndOutlivesAPlay) {
  audio.play(music, 50);
  audio.set_gain(music, 0, 1000);
  advance(30);
  EXPECT_NEAR(audio.gain(music), 0.5f, 0.02f);
  advance(30);
  EXPECT_FLOAT_EQ(audio.gain(music), 0);
  audio.stop(music);

  // The next play starts silent and rises to full over a second.
  audio.play(music, 50);
  EXPECT_FLOAT_EQ(audio.gain(music), 0);
  audio.set_gain(music, 1, 1000);
  advance(60);
  EXPECT_FLOAT_EQ(audio.gain(music), 1);
  audio.set_gain(music, 0.25f, 0);
  EXPECT_FLOAT_EQ(audio.gain(music), 0.25f);
}

TEST_F(AudioTest, PlaysAreRecordedAndTracedWithTheirSettings) {
  test_support::LogCapture log;
  audio.set_trace(true);
  audio.play("ding", 20, false, 0.5f, 1.2f);
  audio.play("music", 50, true);
  audio.stop_all();
  ASSERT_EQ(audio.started().size(), 2u);
  EXPECT_EQ(audio.started()[0].priority, 20);
  EXPECT_FLOAT_EQ(audio.started()[0].pitch, 1.2f);
  EXPECT_TRUE(audio.started()[1].loop);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"sound: play ding priority 20 gain 0.5 pitch 1.2",
                                                   "sound: play music priority 50 gain 1 pitch 1 loop",
                                                   "sound: stop ding", "sound: stop music"}));
  EXPECT_FALSE(audio.is_playing("music"));
}

}  // namespace

// A mixer that only remembers the volume each voice was given.
struct VolumeVoices : Voices {
  std::vector<float> volume;
  std::vector<bool> on;
  int channels() const override { return 8; }
  int start(const std::string&, bool, float v, float) override {
    volume.push_back(v), on.push_back(true);
    return static_cast<int>(volume.size()) - 1;
  }
  void stop(int voice) override { on[std::size_t(voice)] = false; }
  bool playing(int voice) const override { return on[std::size_t(voice)]; }
  void set_volume(int voice, float v) override { volume[std::size_t(voice)] = v; }
};

TEST_F(AudioTest, AGroupsLevelScalesItsClipsAtOnceAndAGroupAtZeroStartsNothing) {
  auto owned = std::make_unique<VolumeVoices>();
  VolumeVoices& voices = *owned;
  audio.set_voices(std::move(owned));
  audio.set_clip_group(music, 2);
  audio.set_group_level(2, 0.5f);
  audio.play(music, 10, true);
  audio.play(half_second, 10);  // group 0 keeps level 1
  ASSERT_EQ(voices.volume.size(), 2u);
  EXPECT_FLOAT_EQ(voices.volume[0], 0.5f);
  EXPECT_FLOAT_EQ(voices.volume[1], 1.0f);

  audio.set_group_level(2, 0.25f);  // heard at once by what is sounding
  EXPECT_FLOAT_EQ(voices.volume[0], 0.25f);
  EXPECT_FLOAT_EQ(voices.volume[1], 1.0f);

  {
    test_support::LogCapture log;
    audio.set_trace(true);
    audio.set_group_level(2, 0);  // off: the sounding music stops, a new play is not started
    EXPECT_FALSE(audio.is_playing(music));
    std::size_t before = audio.started().size();
    audio.play(music, 10, true);
    EXPECT_EQ(audio.started().size(), before);
    EXPECT_EQ(voices.volume.size(), 2u);
    EXPECT_EQ(log.count_containing({"sound: stop music"}), 1u);
    EXPECT_EQ(log.count_containing({"sound: play music"}), 0u);
  }
  audio.set_group_level(2, 1);
  audio.play(music, 10, true);
  EXPECT_TRUE(audio.is_playing(music));
}
