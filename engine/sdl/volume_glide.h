#pragma once
// A volume on the long output: the level asked for (0..128, set from the game's thread),
// and the one the last piece of samples ended at. `apply` glides a piece of 16-bit
// samples from the one to the other: the long output's buffer is long enough that a
// second's fade would otherwise come out in five steps.
#include <SDL.h>

#include <atomic>

namespace engine {

struct VolumeGlide {
  static constexpr int full = 128;
  std::atomic<int> to{full};
  int now = full;
  void apply(Sint16* samples, int count);
};

}  // namespace engine
