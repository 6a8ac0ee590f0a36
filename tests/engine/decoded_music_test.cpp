// A long clip streamed from its decoded copy sounds as the same clip decoded whole and
// played on a mixer channel: the same samples, the loop starting right after the last
// one, the volume gliding across the same pieces of a buffer; a missing or broken file
// fails as a whole decode does.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/sdl/decoded_music.h"
#include "engine/sdl/music_play.h"
#include "engine/sdl/sdl_voices.h"
#include "tests/support/temp_dir.h"

using engine::DecodedMusic;
using engine::MusicPlay;
using engine::SdlVoices;

namespace {

constexpr int buffer_bytes = 8192 * 2;  // the long output's buffer

// The mixer, open on the silent device: its whole decode is the reference.
class DecodedMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 8192), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static std::vector<Uint8> whole(const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return {};
    std::vector<Uint8> bytes(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    return bytes;
  }
  std::unique_ptr<DecodedMusic> decoded(const std::string& file) {
    std::string error;
    bool broken = false;
    auto music = DecodedMusic::open(file, dir.path().string(), DecodedMusic::Format{}, error, broken);
    EXPECT_TRUE(music) << error;
    if (music) music->wait();
    return music;
  }

  test_support::TempDir dir;
  const std::string sounds = engine::Assets::default_dir() + "/sounds/";
};

// What a mixer channel hands the device for `clip` over `buffers` buffers, its volume set
// to levels[b] before buffer b: the glide (its effect) runs over each piece of a buffer,
// a piece ending where the clip ends.
std::vector<Uint8> on_a_channel(const std::vector<Uint8>& clip, bool loop, int buffers, const std::vector<int>& levels) {
  std::vector<Uint8> out(static_cast<std::size_t>(buffers) * buffer_bytes, 0);
  SdlVoices::Fade fade;
  fade.to = fade.now = levels.empty() ? 128 : levels[0];
  std::size_t at = 0;
  bool playing = !clip.empty();
  for (int b = 0; b < buffers && playing; ++b) {
    if (b < static_cast<int>(levels.size())) fade.to = levels[static_cast<std::size_t>(b)];
    std::size_t index = 0;
    while (index < buffer_bytes && playing) {
      const std::size_t n = std::min<std::size_t>(buffer_bytes - index, clip.size() - at);
      Uint8* piece = out.data() + static_cast<std::size_t>(b) * buffer_bytes + index;
      std::memcpy(piece, clip.data() + at, n);
      SdlVoices::fade(0, piece, static_cast<int>(n), &fade);
      index += n, at += n;
      if (at == clip.size()) {
        if (loop) at = 0;
        else playing = false;
      }
    }
  }
  return out;
}

// The same through a streamed play: the buffer the device gets is silence first.
std::vector<Uint8> streamed(MusicPlay& play, int buffers, const std::vector<int>& levels, int* over_after = nullptr) {
  std::vector<Uint8> out(static_cast<std::size_t>(buffers) * buffer_bytes, 0);
  for (int b = 0; b < buffers; ++b) {
    if (b < static_cast<int>(levels.size())) play.set_level(levels[static_cast<std::size_t>(b)]);
    play.mix(out.data() + static_cast<std::size_t>(b) * buffer_bytes, buffer_bytes, true, AUDIO_S16SYS);
    if (over_after && *over_after < 0 && play.over()) *over_after = b;
  }
  return out;
}

int first_difference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
  auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return x == a.end() && y == b.end() ? -1 : static_cast<int>(x - a.begin());
}

TEST_F(DecodedMusicTest, TheDecodedCopyHoldsTheSamplesOfTheWholeDecode) {
  for (const char* name : {"main_acustic.ogg", "bt_music.ogg", "click.ogg"}) {
    const auto reference = whole(sounds + name);
    ASSERT_FALSE(reference.empty()) << name;
    auto music = decoded(sounds + name);
    ASSERT_TRUE(music);
    ASSERT_EQ(music->ready(), reference.size()) << name;
    std::vector<Uint8> copy(reference.size() + 100);
    EXPECT_EQ(music->read(0, copy.data(), copy.size()), reference.size());
    copy.resize(reference.size());
    EXPECT_EQ(first_difference(copy, reference), -1) << name;
    std::vector<Uint8> tail(50);
    EXPECT_EQ(music->read(reference.size() - 10, tail.data(), tail.size()), 10u);  // no further than its end
  }
}

// A mixer whose device took another rate and channels: the copy is converted to them
// as the whole decode is.
TEST(DecodedMusic, TheCopyIsInTheFormatTheMixerTook) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 8192), 0) << Mix_GetError();
  DecodedMusic::Format format;
  Mix_QuerySpec(&format.rate, &format.format, &format.channels);
  EXPECT_EQ(format.rate, 48000);
  EXPECT_EQ(format.channels, 2);
  test_support::TempDir dir;
  const std::string file = engine::Assets::default_dir() + "/sounds/bt_music.ogg";
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  ASSERT_TRUE(chunk);
  std::string error;
  bool broken = false;
  auto music = DecodedMusic::open(file, dir.path().string(), format, error, broken);
  ASSERT_TRUE(music) << error;
  music->wait();
  std::vector<Uint8> copy(music->ready());
  music->read(0, copy.data(), copy.size());
  EXPECT_EQ(copy.size(), chunk->alen);
  EXPECT_EQ(first_difference(copy, std::vector<Uint8>(chunk->abuf, chunk->abuf + chunk->alen)), -1);
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each case against the channel: a clip shorter than a buffer and one that spans many,
// once and looped (the loop's start in the middle of a buffer), with the volume changed
// between buffers, so that a glide meets the loop's start inside one.
TEST_F(DecodedMusicTest, APlaySoundsAsTheClipOnAChannel) {
  struct Case {
    const char* name;
    const char* file;
    bool loop;
    int buffers;
    std::vector<int> levels;
  };
  std::vector<int> down_at_the_loop(41, 100);  // ukol_9 starts over in buffer 41
  down_at_the_loop.push_back(20);
  const std::vector<Case> cases = {
      {"once, to its end and silence", "thanks.ogg", false, 50, {}},
      {"looped across its end, many times", "click.ogg", true, 12, {}},
      {"looped within each buffer, the volume changed between them", "click.ogg", true, 8, {128, 30, 30, 100, 0, 0, 128}},
      {"looped, the volume gliding down over the loop's start", "ukol_9.ogg", true, 50, down_at_the_loop},
      {"the music at a steady low level, looped once", "main_acustic.ogg", true, 340, {64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = whole(sounds + c.file);
    ASSERT_FALSE(clip.empty());
    auto music = decoded(sounds + c.file);
    ASSERT_TRUE(music);
    MusicPlay play(*music, c.loop, c.levels.empty() ? 128 : c.levels[0]);
    int over_after = -1;
    const auto got = streamed(play, c.buffers, c.levels, &over_after);
    EXPECT_EQ(first_difference(got, on_a_channel(clip, c.loop, c.buffers, c.levels)), -1);
    if (c.loop) {
      EXPECT_FALSE(play.over());
    } else {
      EXPECT_EQ(over_after, static_cast<int>((clip.size() - 1) / buffer_bytes)) << "over with its last buffer";
    }
  }
}

// A play started again begins at the start; two at once each keep their place, the
// second added on top of the first as a second channel would be (clipped at the top).
TEST_F(DecodedMusicTest, PlaysOfOneCopyKeepTheirOwnPlaces) {
  const auto clip = whole(sounds + "thanks.ogg");
  auto music = decoded(sounds + "thanks.ogg");
  ASSERT_TRUE(music);
  MusicPlay first(*music, false, 128);
  streamed(first, 5, {});
  MusicPlay again(*music, false, 128);
  auto got = streamed(again, 2, {});
  EXPECT_EQ(first_difference(got, on_a_channel(clip, false, 2, {})), -1);

  std::vector<Uint8> both(buffer_bytes, 0), expected(buffer_bytes, 0);
  MusicPlay a(*music, false, 128), b(*music, false, 128);
  std::vector<Uint8> skip(buffer_bytes);
  b.mix(skip.data(), buffer_bytes, true, AUDIO_S16SYS);  // b a buffer ahead
  a.mix(both.data(), buffer_bytes, true, AUDIO_S16SYS);
  b.mix(both.data(), buffer_bytes, false, AUDIO_S16SYS);
  SDL_MixAudioFormat(expected.data(), clip.data(), AUDIO_S16SYS, buffer_bytes, SDL_MIX_MAXVOLUME);
  SDL_MixAudioFormat(expected.data(), clip.data() + buffer_bytes, AUDIO_S16SYS, buffer_bytes, SDL_MIX_MAXVOLUME);
  EXPECT_EQ(first_difference(both, expected), -1);
}

// A missing file, one that is not Vorbis, and one cut off part way: the streamed start
// fails, or plays the samples a whole decode has, as the whole decode does.
TEST_F(DecodedMusicTest, AMissingOrBrokenFileFailsAsAWholeDecodeDoes) {
  std::string music_file;
  {
    std::ifstream in(sounds + "main_acustic.ogg", std::ios::binary);
    music_file.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto write = [&](const std::string& name, const std::string& bytes) {
    const auto path = (dir.path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  const std::string missing = (dir.path() / "none.ogg").string();
  const std::string not_vorbis = write("noise.ogg", std::string(300 * 1024, 'x'));
  const std::string no_setup = write("headers_cut.ogg", music_file.substr(0, 3000));
  const std::string cut = write("cut.ogg", music_file.substr(0, music_file.size() / 2));
  for (const std::string& file : {missing, not_vorbis, no_setup}) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(whole(file).empty());
    std::string error;
    bool broken = false;
    EXPECT_FALSE(DecodedMusic::open(file, dir.path().string(), DecodedMusic::Format{}, error, broken));
    EXPECT_TRUE(broken);
    EXPECT_FALSE(error.empty());
  }
  const auto half = whole(cut);
  auto music = decoded(cut);
  ASSERT_TRUE(music);
  std::vector<Uint8> copy(music->ready());
  music->read(0, copy.data(), copy.size());
  EXPECT_GT(half.size(), 1000u);
  EXPECT_EQ(first_difference(copy, half), -1);

  // A folder that cannot take the scratch file is no fault of the clip.
  std::string error;
  bool broken = true;
  EXPECT_FALSE(DecodedMusic::open(sounds + "click.ogg", (dir.path() / "no" / "such").string(), DecodedMusic::Format{},
                                  error, broken));
  EXPECT_FALSE(broken);
}

// The scratch file is gone from its folder at once: nothing is left however the game ends.
TEST_F(DecodedMusicTest, LeavesNothingInItsFolder) {
  auto music = decoded(sounds + "bt_music.ogg");
  ASSERT_TRUE(music);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_GT(music->ready(), 0u);
}

}  // namespace
