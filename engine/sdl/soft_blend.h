#pragma once
// Blending rows of ARGB8888 pixels exactly as SDL's software renderer blends a picture
// with its own alpha onto the canvas (its x86 blitter: each colour (s·a >> 8) + (d·(255 − a)
// >> 8), the alpha (a·255 >> 8) + (d·(255 − a) >> 8), a clear pixel left out and an
// opaque one copied), four pixels at a time: the same pixels, several times faster.
#include <cstdint>

namespace engine {

void blend_row(std::uint32_t* dst, const std::uint32_t* src, int count);

// `under` with one pixel blended over each of them the same way (a box of one colour:
// a fade), into `dst`; the two may be the same row.
void blend_solid_row(std::uint32_t* dst, const std::uint32_t* under, std::uint32_t pixel, int count);

// One pixel the same way.
inline std::uint32_t blend_pixel(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t na = 255 - a;
  std::uint32_t out = ((a * 255 >> 8) + ((d >> 24) * na >> 8)) << 24;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * na >> 8)) << shift;
  return out;
}

}  // namespace engine
