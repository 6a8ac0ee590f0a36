#pragma once
// Real sound through two outputs, each woken only as often as its sounds need:
//   - the long output (SDL_mixer, a buffer of 186 ms): the music and other long clips,
//     which no tap waits for; always open, so a screen with music wakes the sound thread
//     about five times a second instead of twenty;
//   - the quick output (a device of its own, a buffer of 23 ms): every short clip (taps,
//     speech), opened by the first of them and closed again once it has been silent a
//     while and the screen rests, so a still screen pays nothing for it.
// Clips are decoded on first use and resampled once per pitch (so a pitch really changes
// the playback rate), cached. A long clip at its own pitch (the music) is not: it is
// decoded once by a thread of its own into a scratch file in the music folder, and read
// back a buffer at a time as it plays (DecodedMusic), so neither the game's thread nor the
// process's memory carries it; up to two play at once (a piece fading out while the next
// starts), a third is decoded whole. Without a music folder (the browser, which has no
// threads to decode on) or where no scratch file can be made there, long clips are
// decoded whole too. Where the driver opens one output at a time (a browser's, a
// phone's), everything plays on one with the short buffer; where nobody hears it (no
// sound device), on one with the long buffer; where the quick output fails to open,
// short clips play on the long output.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/decoded_music.h"
#include "engine/sdl/music_play.h"
#include "engine/sdl/volume_glide.h"

namespace engine {

class SdlVoices : public Voices {
 public:
  // How long the quick output stays open after its last sound, by default.
  static constexpr Uint32 quick_linger_ms = 2000;
  // music_folder: where long clips are decoded to (see above); empty: decoded whole.
  explicit SdlVoices(std::string music_folder = {}, Uint32 quick_linger = quick_linger_ms);
  // Whether long clips are to be streamed: unless VRINDLA_STREAM_MUSIC=0 (decoded whole,
  // to compare), where the platform has threads to decode them on.
  static bool stream_music_wanted();
  ~SdlVoices() override;
  bool ok() const { return open_; }
  // Why the output did not open (for the log), when it did not.
  const std::string& failure() const { return failure_; }
  // Starts decoding these clips (their files, as start is given them) on a thread of its
  // own, so that a screen's first sound is ready by the time it is played, while the
  // window opens. The first clip wanted waits for the thread and takes what it decoded.
  void decode_early(std::vector<std::string> files);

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

  // A long output channel's volume. `fade`, the channel's effect, glides each piece the
  // mixer hands it, as a streamed play glides its own.
  using Fade = VolumeGlide;
  static void fade(int channel, void* stream, int bytes, void* fade);

  // Whether `voice` is a long clip streamed from its decoded copy (tests).
  static bool is_streamed(int voice);

  // Mono 16-bit samples at `rate` replayed `pitch` times faster, resampled back to `rate`.
  static std::vector<Uint8> resample(const Uint8* samples, std::size_t bytes, float pitch);

 private:
  static constexpr int channel_count = 16;
  static constexpr int rate = 44100;
  static constexpr int long_buffer_samples = 8192;
  static constexpr int quick_buffer_samples = 1024;
  // Voices from this channel number on are the streamed plays; after them, the quick output's.
  static constexpr int stream_channel = channel_count;
  static constexpr int stream_slots = 2;
  static constexpr int quick_first = stream_channel + stream_slots;
  static constexpr int all_channels = quick_first + channel_count;
  // Files from this size on are long clips (the music; the longest spoken clip is a tenth of it).
  static constexpr long long_from_bytes = 200 * 1024;
  bool is_long(const std::string& file);
  static constexpr int not_streamed = -2;
  int start_stream(const std::string& file, bool loop, float volume);
  void end_stream(int slot);
  static void mix_streams(void* self, Uint8* stream, int bytes);
  struct Resampled {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> bytes;  // owned samples of a pitched copy
  };
  Mix_Chunk* chunk_for(const std::string& file, float pitch);
  void take_early();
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
  std::string failure_;
  std::string music_folder_;
  // decode_early's thread and what it decodes; the thread alone touches them until joined.
  std::thread early_;
  std::vector<std::string> early_files_;
  std::vector<std::pair<Mix_Chunk*, std::string>> early_chunks_;  // a chunk, or why not
  Uint32 quick_linger_ = quick_linger_ms;
  std::map<std::string, Mix_Chunk*> decoded_;
  std::map<std::pair<std::string, int>, Resampled> pitched_;  // pitch in hundredths
  std::map<std::string, bool> long_;                           // by file: a long clip
  DecodedMusic::Format mixer_spec_;  // what the mixer took (Mix_QuerySpec)
  std::map<std::string, std::unique_ptr<DecodedMusic>> music_;  // by file, for the process's life
  // Set and cleared by the game's thread under the lock, which the sound thread holds
  // while it mixes them; read by the game's thread without it.
  std::unique_ptr<MusicPlay> streams_[stream_slots];
  std::mutex streams_lock_;
  bool hooked_ = false;
  SDL_AudioDeviceID quick_device_ = 0;
  Uint16 quick_format_ = AUDIO_S16SYS;
  bool quick_failed_ = false;  // it would not open: short clips go to the long output
  QuickVoice quick_[channel_count];
  std::atomic<Uint32> quick_last_heard_{0};  // SDL ticks of its last buffer with a sound in it
  int generation_[all_channels] = {};
};

}  // namespace engine
