// A pitch really changes the playback rate: the pitched copy of a clip is shorter or
// longer by the pitch, and keeps its waveform (a tone comes out higher). Streamed music
// is a voice like any other, on the silent output SDL offers without a sound device; so
// are short clips on the output that opens for them and closes when they are over, and
// clips decoded ahead of their first play.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets.h"
#include "engine/sdl/sdl_voices.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

using engine::SdlVoices;

namespace {

std::vector<Uint8> tone(int samples, double hz) {
  std::vector<Sint16> s(static_cast<std::size_t>(samples));
  for (int k = 0; k < samples; ++k) s[std::size_t(k)] = static_cast<Sint16>(8000 * std::sin(2 * M_PI * hz * k / 44100.0));
  std::vector<Uint8> bytes(s.size() * 2);
  std::memcpy(bytes.data(), s.data(), bytes.size());
  return bytes;
}

int zero_crossings(const std::vector<Uint8>& bytes) {
  const auto* s = reinterpret_cast<const Sint16*>(bytes.data());
  int n = 0;
  for (std::size_t k = 1; k < bytes.size() / 2; ++k) n += (s[k - 1] < 0) != (s[k] < 0);
  return n;
}

TEST(SdlVoices, APitchedCopyIsShorterByThePitchAndSoundsHigher) {
  auto one_second = tone(44100, 440);
  for (float pitch : {0.8f, 1.2f, 2.0f}) {
    auto out = SdlVoices::resample(one_second.data(), one_second.size(), pitch);
    double samples = static_cast<double>(out.size()) / 2;
    EXPECT_NEAR(samples, 44100 / pitch, 44100 * 0.02) << pitch;
    // The same number of waves in less time: the frequency rose by the pitch.
    EXPECT_NEAR(zero_crossings(out), zero_crossings(one_second), 30) << pitch;  // the filter trims a little of the end
  }
  EXPECT_TRUE(SdlVoices::resample(one_second.data(), 0, 1.5f).empty());
}

// Two long clips at once are streamed, a third is decoded whole: each plays, takes its
// volume and stops on its own, and an old handle never names a later play. A play
// stopped while its piece is still being decoded, and the voices ended meanwhile, leave
// nothing running.
TEST(SdlVoices, StreamedMusicIsAVoiceLikeAnyOther) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  test_support::TempDir folder;
  {
    SdlVoices voices(folder.path().string());
    ASSERT_TRUE(voices.ok());
    const std::string sounds = engine::Assets::default_dir() + "/sounds/";
    int music = voices.start(sounds + "main_acustic.ogg", false, 0.5f, 1);
    int other = voices.start(sounds + "bt_music.ogg", true, 1, 1);
    int third = voices.start(sounds + "bt_music.ogg", true, 1, 1);  // both streams busy: decoded whole
    int click = voices.start(sounds + "click.ogg", false, 1, 1.2f);
    ASSERT_GE(music, 0);
    ASSERT_GE(other, 0);
    ASSERT_GE(third, 0);
    ASSERT_GE(click, 0);
    EXPECT_TRUE(SdlVoices::is_streamed(music));
    EXPECT_TRUE(SdlVoices::is_streamed(other));
    EXPECT_FALSE(SdlVoices::is_streamed(third));
    EXPECT_FALSE(SdlVoices::is_streamed(click));
    EXPECT_NE(music & 0xFF, other & 0xFF);
    EXPECT_TRUE(voices.playing(music));
    EXPECT_TRUE(voices.playing(other));
    voices.set_volume(music, 0);  // in the background: silent, still in its place
    EXPECT_TRUE(voices.playing(music));
    voices.stop(music);
    EXPECT_FALSE(voices.playing(music));
    EXPECT_TRUE(voices.playing(other));
    voices.release_unused();
    int again = voices.start(sounds + "main_acustic.ogg", true, 1, 1);
    ASSERT_GE(again, 0);
    EXPECT_TRUE(SdlVoices::is_streamed(again));
    EXPECT_TRUE(voices.playing(again));
    EXPECT_FALSE(voices.playing(music));
    voices.stop(other);
    voices.stop(third);
    EXPECT_FALSE(voices.playing(other));
    EXPECT_FALSE(voices.playing(third));
    EXPECT_EQ(voices.start(sounds + "none.ogg", true, 1, 1), -1);
  }
  {
    SdlVoices voices(folder.path().string());
    const std::string sounds = engine::Assets::default_dir() + "/sounds/";
    voices.stop(voices.start(sounds + "main_acustic.ogg", true, 1, 1));  // at once, the decode under way
    EXPECT_GE(voices.start(sounds + "bt_music.ogg", true, 1, 1), 0);
  }  // ended while bt_music is still being decoded
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A clip broken in a way a whole decode finds fails when streamed too.
TEST(SdlVoices, ABrokenLongClipFailsStreamedAsDecodedWhole) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  test_support::TempDir folder;
  const std::string noise = (folder.path() / "noise.ogg").string();
  std::ofstream(noise, std::ios::binary) << std::string(300 * 1024, 'x');
  for (bool streamed : {false, true}) {
    SdlVoices voices(streamed ? folder.path().string() : std::string());
    ASSERT_TRUE(voices.ok());
    EXPECT_EQ(voices.start(noise, true, 1, 1), -1) << streamed;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clips decoded early are played as they would be when decoded on demand; one that
// fails says so once, when the first clip is wanted, and plays nothing. Voices ended
// before anything was wanted end the decoding with them.
TEST(SdlVoices, ClipsDecodedEarlyPlayAndAFailureIsToldOnce) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  test_support::TempDir folder;
  const std::string click = engine::Assets::default_dir() + "/sounds/click.ogg";
  const std::string noise = (folder.path() / "noise.ogg").string();
  std::ofstream(noise, std::ios::binary) << std::string(1024, 'x');
  {
    test_support::LogCapture log;
    SdlVoices voices;
    ASSERT_TRUE(voices.ok());
    voices.decode_early({click, noise});
    int early = voices.start(click, false, 1, 1);
    EXPECT_GE(early, 0);
    EXPECT_TRUE(voices.playing(early));
    EXPECT_EQ(voices.start(noise, false, 1, 1), -1);
    EXPECT_EQ(voices.start(noise, false, 1, 1), -1);
    EXPECT_EQ(log.count_containing({"Clip failed: ", noise}), 1u);
  }
  {
    SdlVoices voices;
    voices.decode_early({click, noise});
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Two outputs at once need a driver that opens more than one: ALSA's "null" device,
// which plays nothing and never waits (the outputs' threads run flat out meanwhile).
class QuickOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("AUDIODEV", "null", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no ALSA: " << SDL_GetError();
    inited = true;
    ASSERT_EQ(SdlVoices::outputs_of(SDL_GetCurrentAudioDriver()), SdlVoices::Outputs::two);
  }
  void TearDown() override {
    if (inited) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    unsetenv("AUDIODEV");
  }
  bool inited = false;
  const std::string sounds = engine::Assets::default_dir() + "/sounds/";
  static void wait_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

// A tap opens the quick output, the music stays on the mixer's; once the tap has been
// silent for the linger time the output closes at the next rest, the music going on,
// and the tap's old handle names nothing. The next tap opens it again.
TEST_F(QuickOutput, OpensForAShortClipAndClosesOnlyAfterItsLingerAtRest) {
  SdlVoices voices({}, 150);
  ASSERT_TRUE(voices.ok());
  int music = voices.start(sounds + "main_acustic.ogg", true, 1, 1);
  ASSERT_GE(music, 0);
  EXPECT_FALSE(voices.quick_open());  // music alone keeps no second output awake

  int tap = voices.start(sounds + "click.ogg", true, 1, 1);
  int other = voices.start(sounds + "click.ogg", true, 0.5f, 1.3f);
  ASSERT_GE(tap, 0);
  ASSERT_GE(other, 0);
  EXPECT_NE(tap & 0xFF, other & 0xFF);
  EXPECT_TRUE(voices.quick_open());
  wait_ms(50);
  EXPECT_TRUE(voices.playing(tap));
  voices.set_volume(tap, 0.2f);
  voices.stop(other);
  EXPECT_FALSE(voices.playing(other));
  voices.resting();
  EXPECT_TRUE(voices.quick_open());  // one still sounds
  voices.stop(tap);
  voices.resting();
  EXPECT_TRUE(voices.quick_open());  // not yet silent for its linger

  wait_ms(250);
  voices.resting();
  EXPECT_FALSE(voices.quick_open());
  EXPECT_TRUE(voices.playing(music));
  EXPECT_FALSE(voices.playing(tap));

  int again = voices.start(sounds + "click.ogg", true, 1, 1);
  ASSERT_GE(again, 0);
  EXPECT_TRUE(voices.quick_open());
  EXPECT_TRUE(voices.playing(again));
  EXPECT_FALSE(voices.playing(tap));  // an old handle never names a later play
}

// Letting go of unused clips never frees one the quick output is still reading (the
// sanitized run sees a read of freed samples); a clip that ended is over.
TEST_F(QuickOutput, KeepsTheClipsItPlaysWhenUnusedOnesAreFreed) {
  SdlVoices voices({}, 0);
  ASSERT_TRUE(voices.ok());
  int plain = voices.start(sounds + "click.ogg", true, 1, 1);
  int pitched = voices.start(sounds + "click.ogg", true, 1, 0.7f);
  int once = voices.start(sounds + "click.ogg", false, 1, 1);
  ASSERT_GE(plain, 0);
  ASSERT_GE(pitched, 0);
  ASSERT_GE(once, 0);
  voices.release_unused();
  wait_ms(100);  // many buffers mixed from both (the null device never waits)
  EXPECT_TRUE(voices.playing(plain));
  EXPECT_TRUE(voices.playing(pitched));
  EXPECT_FALSE(voices.playing(once));
  voices.stop(plain);
  voices.release_unused();
  wait_ms(50);
  EXPECT_TRUE(voices.playing(pitched));
  voices.resting();
  EXPECT_TRUE(voices.quick_open());  // a loop keeps it open however long
  voices.stop(pitched);
  wait_ms(20);
  voices.resting();
  EXPECT_FALSE(voices.quick_open());
}

// A volume change on the long output glides across the buffer (its buffer is long: a
// jump would be heard as a step); a steady full volume leaves the samples as they are.
TEST(SdlVoices, AVolumeChangeGlidesAcrossTheBuffer) {
  SdlVoices::Fade f;
  std::vector<Sint16> s(1000, 10000);
  SdlVoices::fade(0, s.data(), 2000, &f);
  EXPECT_EQ(s.front(), 10000);
  EXPECT_EQ(s.back(), 10000);
  f.to = 0;
  SdlVoices::fade(0, s.data(), 2000, &f);
  EXPECT_GE(s.front(), 9900);
  EXPECT_EQ(s.back(), 0);
  for (std::size_t k = 1; k < s.size(); ++k) ASSERT_LE(s[k], s[k - 1]) << k;
  EXPECT_LE(s[500], 5100);
  EXPECT_GE(s[500], 4900);
  std::fill(s.begin(), s.end(), Sint16(-10000));
  SdlVoices::fade(0, s.data(), 2000, &f);  // it stays where it ended
  EXPECT_EQ(s.front(), 0);
  f.to = MIX_MAX_VOLUME;
  std::fill(s.begin(), s.end(), Sint16(-10000));
  SdlVoices::fade(0, s.data(), 2000, &f);
  EXPECT_GE(s.front(), -100);
  EXPECT_EQ(s.back(), -10000);
}

// What the long output hands the device, through the mixer's last look at it.
std::atomic<int> loudest{0};
void note_loudest(void*, Uint8* stream, int bytes) {
  const auto* s = reinterpret_cast<const Sint16*>(stream);
  int most = 0;
  for (int k = 0; k < bytes / 2; ++k) most = std::max(most, std::abs(int(s[k])));
  loudest = most;
}

// The glide is what sets a long output voice's volume, decoded whole or streamed:
// silenced, it is silent once the glide is over; back at full, it is heard again.
TEST(SdlVoices, AVoiceOnTheLongOutputIsAsLoudAsItsVolume) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  test_support::TempDir folder;
  for (bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "streamed" : "decoded whole");
    SdlVoices voices(streamed ? folder.path().string() : std::string());
    ASSERT_TRUE(voices.ok());
    Mix_SetPostMix(note_loudest, nullptr);
    int music = voices.start(engine::Assets::default_dir() + "/sounds/main_acustic.ogg", true, 1, 1);
    ASSERT_GE(music, 0);
    EXPECT_EQ(SdlVoices::is_streamed(music), streamed);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_GT(loudest.load(), 1000);
    voices.set_volume(music, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(loudest.load(), 0);
    voices.set_volume(music, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_GT(loudest.load(), 1000);
    Mix_SetPostMix(nullptr, nullptr);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Which drivers get two outputs, and which one output with which buffer.
TEST(SdlVoices, TwoOutputsOnlyWhereTheDriverOpensThem) {
  using O = SdlVoices::Outputs;
  for (auto [driver, outputs] : {std::pair{"pulseaudio", O::two}, {"pipewire", O::two}, {"alsa", O::two},
                                 {"wasapi", O::two}, {"coreaudio", O::two}, {"emscripten", O::one_heard},
                                 {"openslES", O::one_heard}, {"dummy", O::one_unheard}, {"disk", O::one_unheard}})
    EXPECT_EQ(SdlVoices::outputs_of(driver), outputs) << driver;
  EXPECT_EQ(SdlVoices::outputs_of(nullptr), O::one_heard);
}

}  // namespace
