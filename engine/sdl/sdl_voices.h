#pragma once
// Real sound through SDL_mixer: one mono output, clips decoded on first use and
// resampled once per pitch (so a pitch really changes the playback rate), cached. With
// streaming on (VRINDLA_STREAM_MUSIC=1), a long clip at its own pitch (the music) is
// decoded from its file a little at a time through the mixer's one music stream instead
// (a second one while it is busy is decoded whole as any clip): 5 MiB less for the menu's
// music, for about 2.5 ms of the sound thread's time each second it plays.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class SdlVoices : public Voices {
 public:
  // stream_music: long clips are streamed (see above); by default VRINDLA_STREAM_MUSIC says.
  explicit SdlVoices(bool stream_music = stream_music_asked());
  static bool stream_music_asked();
  ~SdlVoices() override;
  bool ok() const { return open_; }

  int channels() const override { return channel_count; }
  int start(const std::string& file, bool loop, float volume, float pitch) override;
  void stop(int voice) override;
  bool playing(int voice) const override;
  void set_volume(int voice, float volume) override;
  void release_unused() override;

  // Mono 16-bit samples at `rate` replayed `pitch` times faster, resampled back to `rate`.
  static std::vector<Uint8> resample(const Uint8* samples, std::size_t bytes, float pitch);

 private:
  static constexpr int channel_count = 16;
  static constexpr int rate = 44100;
  // Voices of this channel number are the music stream.
  static constexpr int stream_channel = channel_count;
  // Files from this size on are streamed (the music; the longest spoken clip is a tenth of it).
  static constexpr long stream_from_bytes = 200 * 1024;
  bool streams(const std::string& file);
  int start_stream(const std::string& file, bool loop, float volume);
  void end_stream();
  struct Resampled {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> bytes;  // owned samples of a pitched copy
  };
  Mix_Chunk* chunk_for(const std::string& file, float pitch);
  int channel_of(int voice) const;

  bool open_ = false;
  bool stream_music_ = false;
  std::map<std::string, Mix_Chunk*> decoded_;
  std::map<std::pair<std::string, int>, Resampled> pitched_;  // pitch in hundredths
  std::map<std::string, bool> streamed_;                       // by file: long enough to stream
  Mix_Music* stream_ = nullptr;
  int generation_[channel_count + 1] = {};
};

}  // namespace engine
