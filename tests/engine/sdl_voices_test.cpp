// A pitch really changes the playback rate: the pitched copy of a clip is shorter or
// longer by the pitch, and keeps its waveform (a tone comes out higher). Streamed music
// is a voice like any other, on the silent output SDL offers without a sound device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/sdl/sdl_voices.h"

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

// The music and a second long clip at once, streamed and decoded: each plays, takes
// its volume and stops on its own, and an old handle never names a later play.
TEST(SdlVoices, StreamedMusicIsAVoiceLikeAnyOther) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    SdlVoices voices(true);
    ASSERT_TRUE(voices.ok());
    const std::string sounds = engine::Assets::default_dir() + "/sounds/";
    int music = voices.start(sounds + "main_acustic.ogg", false, 0.5f, 1);
    int other = voices.start(sounds + "bt_music.ogg", true, 1, 1);  // the stream is busy: decoded whole
    int click = voices.start(sounds + "click.ogg", false, 1, 1.2f);
    ASSERT_GE(music, 0);
    ASSERT_GE(other, 0);
    ASSERT_GE(click, 0);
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
    EXPECT_TRUE(voices.playing(again));
    EXPECT_FALSE(voices.playing(music));
    voices.stop(other);
    EXPECT_FALSE(voices.playing(other));
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
