#pragma once
// Real sound through SDL_mixer: one mono output, clips decoded on first use and
// resampled once per pitch (so a pitch really changes the playback rate), cached.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class SdlVoices : public Voices {
 public:
  SdlVoices();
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
  struct Resampled {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> bytes;  // owned samples of a pitched copy
  };
  Mix_Chunk* chunk_for(const std::string& file, float pitch);
  int channel_of(int voice) const;

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> decoded_;
  std::map<std::pair<std::string, int>, Resampled> pitched_;  // pitch in hundredths
  int generation_[channel_count] = {};
};

}  // namespace engine
