#pragma once
// Blending rows of ARGB8888 pixels exactly as SDL's software renderer blends a picture
// with its own alpha onto the canvas (its x86 blitter: each colour (s·a >> 8) + (d·(255 − a)
// >> 8), the alpha (a·255 >> 8) + (d·(255 − a) >> 8), a clear pixel left out and an
// opaque one copied), four pixels at a time: the same pixels, several times faster. Also
// the other passes over a picture's pixels that a scaled copy costs: its tint and fade,
// and telling its clear and opaque parts.
#include <cstdint>

namespace engine {

void blend_row(std::uint32_t* dst, const std::uint32_t* src, int count);

// `under` with one pixel blended over each of them the same way (a box of one colour:
// a fade), into `dst`; the two may be the same row.
void blend_solid_row(std::uint32_t* dst, const std::uint32_t* under, std::uint32_t pixel, int count);

// One pixel blended the same way (by either row).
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


// A row blended as the renderer blends a picture whose colour or opacity it modulates
// (a picture scaled and faded on the way, an unscaled one faded): each channel of the
// source first c·m / 255 (m: the modulation's), the colours then c·a / 255 with the
// modulated alpha a, and each channel c + d·(255 − a) / 255, divisions rounding down,
// eight channels at a time.
void blend_modulated_row(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b, std::uint8_t a);

// One pixel blended the same way.
inline std::uint32_t blend_modulated_pixel(std::uint32_t d, std::uint32_t s, std::uint32_t r, std::uint32_t g,
                                           std::uint32_t b, std::uint32_t a) {
  const std::uint32_t sa = (s >> 24) * a / 255, na = 255 - sa;
  const std::uint32_t mods[3] = {b, g, r};
  std::uint32_t out = (sa + (d >> 24) * na / 255) << 24;
  for (int k = 0; k < 3; ++k) {
    const int shift = 8 * k;
    const std::uint32_t c = ((s >> shift) & 0xFF) * mods[k] / 255 * sa / 255;
    out |= (c + ((d >> shift) & 0xFF) * na / 255) << shift;
  }
  return out;
}

// A row of pixels tinted and faded as a scaled copy is made: each colour c·t / 255 (its
// tint's t), the alpha a·level / 64 (level 0..64), exactly, eight channels at a time.
// dst may be src.
void tint_row(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b,
              int level);

// One pixel tinted and faded the same way.
inline std::uint32_t tint_pixel(std::uint32_t p, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t level) {
  return (((p >> 24) * level / 64) << 24) | ((((p >> 16) & 0xFF) * r / 255) << 16) | ((((p >> 8) & 0xFF) * g / 255) << 8) |
         ((p & 0xFF) * b / 255);
}

// The bitwise OR and AND of a row's pixels, folded into `any` and `all` (which of its
// pixels are clear, which opaque, is in their top bytes).
void fold_row(const std::uint32_t* row, int count, std::uint32_t& any, std::uint32_t& all);

}  // namespace engine
