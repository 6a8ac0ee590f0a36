#pragma once
// Real sound through two outputs, each woken only as often as its sounds need:
//   - the long output (SDL_mixer, a buffer of 186 ms): the music and other long clips,
//     which no tap waits for; always open, so a screen with music wakes the sound thread
//     about five times a second instead of twenty;
//   - the quick output (a device of its own, a buffer of 23 ms): every short clip (taps,
//     speech), opened by the first of them and closed again once it has been silent a
//     while and the screen rests, so a still screen pays nothing for it.
// Clips are decoded on first use and resampled once per pitch (so a pitch really changes
// the playback rate), cached. Where the driver opens one output at a time (a browser's, a
// phone's), everything plays on one with the short buffer; where nobody hears it (no sound
// device), on one with the long buffer; where the quick output fails to open, short clips
// play on the long output. With streaming on (VRINDLA_STREAM_MUSIC=1), a long
// clip at its own pitch (the music) is decoded from its file a little at a time through
// the mixer's one music stream instead (a second one while it is busy is decoded whole as
// any clip): 5 MiB less for the menu's music, for more of the sound thread's time.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class SdlVoices : public Voices {
 public:
  // How long the quick output stays open after its last sound, by default.
  static constexpr Uint32 quick_linger_ms = 2000;
  // stream_music: long clips are streamed (see above); by default VRINDLA_STREAM_MUSIC says.
  explicit SdlVoices(bool stream_music = stream_music_asked(), Uint32 quick_linger = quick_linger_ms);
  static bool stream_music_asked();
  ~SdlVoices() override;
  bool ok() const { return open_; }

  int channels() const override { return channel_count; }
  int start(const std::string& file, bool loop, float volume, float pitch) override;
  void stop(int voice) override;
  bool playing(int voice) const override;
  void set_volume(int voice, float volume) override;
  void release_unused() override;
  void resting() override;

  // Whether the quick output is open now (it opens for a short clip, see above).
  bool quick_open() const { return quick_device_ != 0; }

  // What a sound driver (SDL's name for it) allows: two outputs at once, or one, which
  // somebody hears (its buffer stays short) or nobody does (the long buffer is free).
  enum class Outputs { two, one_heard, one_unheard };
  static Outputs outputs_of(const char* driver);

  // A long output channel's volume: the level asked for, and the one its last buffer
  // ended at. `fade` (the channel's effect) glides a buffer of 16-bit samples from the one
  // to the other.
  struct Fade {
    std::atomic<int> to{MIX_MAX_VOLUME};
    int now = MIX_MAX_VOLUME;
  };
  static void fade(int channel, void* stream, int bytes, void* fade);

  // Mono 16-bit samples at `rate` replayed `pitch` times faster, resampled back to `rate`.
  static std::vector<Uint8> resample(const Uint8* samples, std::size_t bytes, float pitch);

 private:
  static constexpr int channel_count = 16;
  static constexpr int rate = 44100;
  static constexpr int long_buffer_samples = 8192;
  static constexpr int quick_buffer_samples = 1024;
  // Voices of this channel number are the music stream; those after it, the quick output's.
  static constexpr int stream_channel = channel_count;
  static constexpr int quick_first = stream_channel + 1;
  static constexpr int all_channels = quick_first + channel_count;
  // Files from this size on are long clips (the music; the longest spoken clip is a tenth of it).
  static constexpr long long_from_bytes = 200 * 1024;
  bool is_long(const std::string& file);
  int start_stream(const std::string& file, bool loop, float volume);
  void end_stream();
  struct Resampled {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> bytes;  // owned samples of a pitched copy
  };
  Mix_Chunk* chunk_for(const std::string& file, float pitch);
  int channel_of(int voice) const;

  Fade fades_[channel_count];

  // The quick output's voices, read by its own thread under the device's lock.
  struct QuickVoice {
    const Mix_Chunk* chunk = nullptr;  // nullptr: free
    Uint32 at = 0;                     // bytes played
    int volume = MIX_MAX_VOLUME;
    bool loop = false;
  };
  static void mix_quick(void* self, Uint8* out, int bytes);
  bool open_quick();
  void close_quick();
  int start_quick(const Mix_Chunk* chunk, bool loop, int volume);
  bool quick_sounding() const;

  bool open_ = false;
  bool stream_music_ = false;
  Uint32 quick_linger_ = quick_linger_ms;
  std::map<std::string, Mix_Chunk*> decoded_;
  std::map<std::pair<std::string, int>, Resampled> pitched_;  // pitch in hundredths
  std::map<std::string, bool> long_;                           // by file: a long clip
  Mix_Music* stream_ = nullptr;
  SDL_AudioDeviceID quick_device_ = 0;
  Uint16 quick_format_ = AUDIO_S16SYS;
  bool quick_failed_ = false;  // it would not open: short clips go to the long output
  QuickVoice quick_[channel_count];
  std::atomic<Uint32> quick_last_heard_{0};  // SDL ticks of its last buffer with a sound in it
  int generation_[all_channels] = {};
};

}  // namespace engine
