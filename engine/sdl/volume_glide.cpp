#include "engine/sdl/volume_glide.h"

namespace engine {

void VolumeGlide::apply(Sint16* samples, int count) {
  const int from = now, target = to.load();
  now = target;
  if (count <= 0 || (from == full && target == full)) return;
  if (from == target) {  // a steady level: the same arithmetic, without the glide's division
    for (int k = 0; k < count; ++k) samples[k] = static_cast<Sint16>(samples[k] * from / full);
    return;
  }
  for (int k = 0; k < count; ++k) {
    const int level = from + (target - from) * (k + 1) / count;
    samples[k] = static_cast<Sint16>(samples[k] * level / full);
  }
}

}  // namespace engine
