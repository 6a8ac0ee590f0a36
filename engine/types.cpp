/*
 * Blends two colours channel by channel.
 */
#include "engine/types.h"

#include <algorithm>
#include <cmath>

namespace engine {

Colour mix(Colour a, Colour b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto lerp = [t](std::uint8_t p, std::uint8_t q) {
    // The difference is a signed int: 200 towards 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(p + (q - p) * t));
  };
  return Colour{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

}  // namespace engine
