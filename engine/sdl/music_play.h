#pragma once
// One play of a decoded long clip on the long output: where it has got to, whether it
// starts over at its end, and its volume's glide. The sound thread calls `mix` for each
// buffer; the rest is asked from the game's thread.
//
// It sounds as the same clip on a mixer channel does: the same samples, the volume
// gliding across each piece of a buffer (the piece before its end and the piece after
// it, where a loop starts over inside one), and the loop's start right after the last
// sample, in the same buffer.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/sdl/decoded_music.h"
#include "engine/sdl/volume_glide.h"

namespace engine {

class MusicPlay {
 public:
  MusicPlay(const DecodedMusic& music, bool loop, int level) : music_(music), loop_(loop) {
    fade_.to = fade_.now = level;
  }

  // Adds this play's next `bytes` to `stream`, replacing what is there when `first`
  // (the buffer's first sound), with the mixer's clipping otherwise. Until its first
  // samples are decoded the play waits; after its last (not looping) it is over.
  void mix(Uint8* stream, int bytes, bool first, Uint16 format);

  bool over() const { return over_.load(std::memory_order_acquire); }
  void set_level(int level) { fade_.to = level; }

 private:
  const DecodedMusic& music_;
  const bool loop_;
  VolumeGlide fade_;
  std::uint64_t at_ = 0;     // bytes played
  std::vector<Uint8> piece_;  // a piece faded before it is added to other sounds
  std::atomic<bool> over_{false};
};

}  // namespace engine
