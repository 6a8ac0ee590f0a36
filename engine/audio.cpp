/*
 * Keeps a list of running plays, carried either by real voices or by a clock of frames. What is
 * heard of a play is its own gain times its clip's gain times its group's level, and a change of
 * either of the last two is pushed to the voices already sounding. play() finds room in the list,
 * the stop functions take plays out of it, and advance() moves the clock and the gain ramps, so it
 * must run for either to progress.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"

namespace engine {
namespace {
std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}
}  // namespace

// On the virtual clock a loop never ends by itself, and any other play is over once frame_ reaches
// its end_frame.
bool Audio::alive(const Play& p) const {
  if (voices_) return p.voice >= 0 && voices_->playing(p.voice);
  return p.loop || p.end_frame > frame_;
}

void Audio::prune() {
  std::erase_if(plays_, [this](const Play& p) { return !alive(p); });
}

// Grows the table up to this clip, whose id must not be negative; new entries start at gain 1, the
// same as gain() reports for a clip without one.
Audio::ClipGain& Audio::clip_gain(SoundId clip) {
  if (static_cast<std::size_t>(clip) >= gains_.size()) gains_.resize(static_cast<std::size_t>(clip) + 1);
  return gains_[static_cast<std::size_t>(clip)];
}

float Audio::gain(SoundId clip) const {
  if (clip < 0 || static_cast<std::size_t>(clip) >= gains_.size()) return 1;
  return gains_[static_cast<std::size_t>(clip)].value;
}

void Audio::play(SoundId clip, int priority, bool loop, float play_gain, float pitch) {
  const SoundInfo* info = assets_.sound_info(clip);
  if (!info) return;  // no clip: silent
  if (level_of(clip) <= 0) return;  // its group is off
  // Ended real voices stay listed until now, and would otherwise count as busy channels.
  prune();
  const int channels = voices_ ? voices_->channels() : virtual_channels;
  if (static_cast<int>(plays_.size()) >= channels) {
    // Among equal priorities this is the oldest play, and an equal newcomer replaces it.
    auto weakest = std::min_element(plays_.begin(), plays_.end(),
                                    [](const Play& a, const Play& b) { return a.priority < b.priority; });
    if (weakest->priority > priority) return;  // everything playing matters more
    stop_play(*weakest);
    plays_.erase(weakest);
  }
  Play p;
  p.clip = clip, p.priority = priority, p.loop = loop, p.play_gain = play_gain;
  if (pitch <= 0) pitch = 1;
  if (voices_) {
    p.voice = voices_->start(assets_.path(info->file), loop, play_gain * gain(clip) * level_of(clip), pitch);
    if (p.voice < 0) return;
  } else {
    // A higher pitch plays faster, so the clip is over sooner.
    double frames = std::ceil(info->duration_ms * 60.0 / 1000.0 / pitch);
    // 500 ms at pitch 1.25 is 500 * 60 / 1000 / 1.25 = 24 frames. Even a clip of 0 ms lasts one
    // frame.
    p.end_frame = frame_ + std::max<std::int64_t>(1, static_cast<std::int64_t>(frames));
  }
  plays_.push_back(p);
  if (started_.size() >= started_kept) started_.erase(started_.begin());
  started_.push_back(PlayRecord{info->name, priority, loop, play_gain, pitch, frame_});
  if (trace_)
    log_line("sound: play " + info->name + " priority " + std::to_string(priority) + " gain " + number(play_gain) +
             " pitch " + number(pitch) + (loop ? " loop" : ""));
}

// Leaves the play in the list but no longer alive on either path, so callers can loop over the
// list and erase afterwards.
void Audio::stop_play(Play& p) {
  if (voices_ && p.voice >= 0) voices_->stop(p.voice);
  p.voice = -1;
  p.loop = false;
  p.end_frame = frame_;
}

void Audio::stop(SoundId clip) {
  const SoundInfo* info = assets_.sound_info(clip);
  if (!info) return;
  bool any = false;
  for (auto& p : plays_)
    if (p.clip == clip && alive(p)) stop_play(p), any = true;
  prune();
  if (any && trace_) log_line("sound: stop " + info->name);
}

void Audio::stop_all() {
  for (auto& p : plays_)
    if (alive(p)) {
      if (trace_) log_line("sound: stop " + assets_.sound_info(p.clip)->name);
      stop_play(p);
    }
  plays_.clear();
}

bool Audio::is_playing(SoundId clip) const {
  return std::any_of(plays_.begin(), plays_.end(), [&](const Play& p) { return p.clip == clip && alive(p); });
}

// With ms above 0 the ramp starts from the current value, so a call during a ramp takes over
// without a jump.
void Audio::set_gain(SoundId clip, float target, int ms) {
  if (!assets_.sound_info(clip)) return;
  ClipGain& g = clip_gain(clip);
  g.target = std::clamp(target, 0.0f, 1.0f);
  g.remaining_ms = std::max(0, ms);
  if (ms <= 0) g.value = g.target;
  apply_volume(clip);
}

void Audio::apply_volume(SoundId clip) {
  if (!voices_) return;
  for (auto& p : plays_)
    if (p.clip == clip && p.voice >= 0) voices_->set_volume(p.voice, p.play_gain * gain(clip) * level_of(clip));
}

void Audio::set_clip_group(SoundId clip, int group) {
  if (clip < 0 || group < 0 || group >= groups) return;
  if (static_cast<std::size_t>(clip) >= clip_groups_.size()) clip_groups_.resize(static_cast<std::size_t>(clip) + 1, 0);
  clip_groups_[static_cast<std::size_t>(clip)] = group;
}

int Audio::clip_group(SoundId clip) const {
  if (clip < 0 || static_cast<std::size_t>(clip) >= clip_groups_.size()) return 0;
  return clip_groups_[static_cast<std::size_t>(clip)];
}

void Audio::set_group_level(int group, float level) {
  if (group < 0 || group >= groups) return;
  group_levels_[group] = std::clamp(level, 0.0f, 1.0f);
  for (auto& p : plays_) {
    if (clip_group(p.clip) != group || !alive(p)) continue;
    // Stopped rather than muted, so turning the group up again does not bring these plays back.
    if (group_levels_[group] <= 0) {
      if (trace_) log_line("sound: stop " + assets_.sound_info(p.clip)->name);
      stop_play(p);
    } else if (voices_ && p.voice >= 0) {
      voices_->set_volume(p.voice, p.play_gain * gain(p.clip) * group_levels_[group]);
    }
  }
  prune();
}

float Audio::group_level(int group) const { return group >= 0 && group < groups ? group_levels_[group] : 1; }


// Exact comparison works because advance() assigns the target itself at the end of a ramp.
bool Audio::at_rest() const {
  return std::all_of(gains_.begin(), gains_.end(), [](const ClipGain& g) { return g.value == g.target; });
}

void Audio::advance(std::int64_t frame, double elapsed_ms) {
  frame_ = frame;
  for (std::size_t clip = 0; clip < gains_.size(); ++clip) {
    ClipGain& g = gains_[clip];
    if (g.value == g.target) continue;
    // Linear to the target, landing on it exactly when the time is up (a hundredth of a
    // millisecond of slack absorbs the rounding of 60 frames a second).
    if (g.remaining_ms <= elapsed_ms + 0.01) {
      g.value = g.target, g.remaining_ms = 0;
    } else {
      // Taking the share of the time left keeps the ramp linear: from 1 to 0 over 100 ms in steps
      // of 20, the first takes 20/100 of 1 and leaves 0.8, the next 20/80 of 0.8 and leaves 0.6.
      g.value += (g.target - g.value) * static_cast<float>(elapsed_ms / g.remaining_ms);
      g.remaining_ms -= elapsed_ms;
    }
    apply_volume(static_cast<SoundId>(clip));
  }
  // Ended plays are dropped when the next one starts; asking the mixer every frame would
  // only cost time on screens where nothing happens.
  if (!voices_) prune();
}

}  // namespace engine
