#pragma once
// Sound playback. Clips are looked up by name (a missing name is "no clip" and plays
// nothing); each clip has a gain of its own that outlives a play and can be ramped over
// milliseconds; each play has a priority, and when every channel is busy the play of
// lowest priority gives way (or the new one is dropped if it is the least important).
//
// Where the sound is really heard is a Voices backend (SDL_mixer). Without one, clips
// "play" on a virtual clock of frames: a clip of D ms lasts D*60/1000 frames, so
// headless runs and tests are deterministic.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace engine {

// A real audio output. Voice handles are small integers; -1 means "could not start".
class Voices {
 public:
  virtual ~Voices() = default;
  virtual int channels() const = 0;
  // Starts `file` (decoded on first use, mono, resampled once per pitch and cached).
  virtual int start(const std::string& file, bool loop, float volume, float pitch) = 0;
  virtual void stop(int voice) = 0;
  virtual bool playing(int voice) const = 0;
  virtual void set_volume(int voice, float volume) = 0;
  // Frees decoded clips that are not playing (a screen was left).
  virtual void release_unused() {}
  // The screen is still and the loop is about to sleep: what only sound needs awake
  // (an output left open for the next tap) may be let go.
  virtual void resting() {}
};

struct PlayRecord {
  std::string name;
  int priority = 0;
  bool loop = false;
  float gain = 1, pitch = 1;
  std::int64_t frame = 0;
};

class Audio {
 public:
  static constexpr int virtual_channels = 16;

  explicit Audio(const Assets& assets) : assets_(assets) {}
  void set_voices(std::unique_ptr<Voices> voices) { voices_ = std::move(voices); }
  bool is_virtual() const { return voices_ == nullptr; }
  void release_unused() {
    if (voices_) voices_->release_unused();
  }
  void resting() {
    if (voices_) voices_->resting();
  }

  SoundId find(std::string_view name) const { return assets_.sound(name); }

  // Plays a clip once or looped. gain scales this play on top of the clip's own gain.
  void play(SoundId clip, int priority, bool loop = false, float gain = 1, float pitch = 1);
  void play(std::string_view name, int priority, bool loop = false, float gain = 1, float pitch = 1) {
    play(find(name), priority, loop, gain, pitch);
  }
  void stop(SoundId clip);
  void stop(std::string_view name) { stop(find(name)); }
  void stop_all();
  bool is_playing(SoundId clip) const;
  bool is_playing(std::string_view name) const { return is_playing(find(name)); }

  // Moves the clip's gain to `gain` over `ms` milliseconds (0: at once).
  void set_gain(SoundId clip, float gain, int ms);
  void set_gain(std::string_view name, float gain, int ms) { set_gain(find(name), gain, ms); }
  float gain(SoundId clip) const;

  // Clips fall into groups (the game names them: voice, effects, music), each with a
  // level from 0 to 1 that scales every play of its clips, at once for those already
  // sounding. A group at level 0 is off: its plays are not started at all, and those
  // sounding stop. Every clip starts in group 0, at level 1.
  static constexpr int groups = 4;
  void set_clip_group(SoundId clip, int group);
  int clip_group(SoundId clip) const;
  void set_group_level(int group, float level);
  float group_level(int group) const;

  // No gain is on its way to a target: frames may pass unstepped. (A clip that ends is
  // seen by whoever asks is_playing next, on a timer, as on any frame.)
  bool at_rest() const;

  // Called once a frame: advances gain ramps by `elapsed_ms` and the virtual clock by a frame.
  void advance(std::int64_t frame, double elapsed_ms);

  // Writes "sound: play ..." and "sound: stop ..." lines.
  void set_trace(bool on) { trace_ = on; }
  // The plays started since the last clear, oldest first, at most the last started_kept
  // of them (tests ask which clips started, with what; a long run must not grow with it).
  static constexpr std::size_t started_kept = 256;
  const std::vector<PlayRecord>& started() const { return started_; }
  void clear_started() { started_.clear(); }

 private:
  struct Play {
    SoundId clip = -1;
    int priority = 0;
    float play_gain = 1;
    bool loop = false;
    int voice = -1;              // real voice, or -1 on the virtual clock
    std::int64_t end_frame = 0;  // virtual clock only
  };
  struct ClipGain {
    float value = 1, target = 1;
    double remaining_ms = 0;
  };

  bool alive(const Play& p) const;
  void prune();
  void stop_play(Play& p);
  ClipGain& clip_gain(SoundId clip);
  void apply_volume(SoundId clip);
  float level_of(SoundId clip) const { return group_levels_[clip_group(clip)]; }

  const Assets& assets_;
  std::unique_ptr<Voices> voices_;
  std::vector<Play> plays_;
  std::vector<ClipGain> gains_;
  std::vector<int> clip_groups_;
  float group_levels_[groups] = {1, 1, 1, 1};
  std::vector<PlayRecord> started_;
  std::int64_t frame_ = 0;
  bool trace_ = false;
};

}  // namespace engine
