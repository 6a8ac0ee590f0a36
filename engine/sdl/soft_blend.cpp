/*
 * Runs whole rows of 32-bit pixels through blending, tinting or an OR/AND fold. With SSE2 each
 * function takes four pixels per step and leaves the last zero to three to a scalar loop; without
 * it the scalar loop does the whole row. The scalar loops that write pixels call the inline
 * one-pixel functions of the header, so both paths must give the same bytes: a change to the
 * arithmetic of one has to be made in the other. No state is kept between calls.
 */
#include "engine/sdl/soft_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Widens bytes to 16-bit lanes, multiplies, and keeps the high byte of each product. With alpha
// 128, a source colour 200 over 100 gives (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149.
void blend_row(std::uint32_t* dst, const std::uint32_t* src, int count) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i low_bytes = _mm_set1_epi16(0x00FF);
  // The alpha lane of each pixel (the top 16-bit lane of its four) takes 255 for the source.
  const __m128i alpha_lanes = _mm_set_epi16(0x00FF, 0, 0, 0, 0x00FF, 0, 0, 0);
  const __m128i opaque = _mm_set1_epi32(255);
  // Stops while fewer than four pixels remain, so nothing past the row is read or written; a count
  // of zero or less does nothing at all.
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, opaque);
    const int clear_mask = _mm_movemask_epi8(clear), full_mask = _mm_movemask_epi8(full);
    // Four clear pixels leave dst as it is, without even loading it.
    if (clear_mask == 0xFFFF) continue;
    if (full_mask == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    __m128i halves[2];
    for (int h = 0; h < 2; ++h) {
      const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
      const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
      __m128i a16 = _mm_shufflelo_epi16(s16, 0xFF);
      a16 = _mm_shufflehi_epi16(a16, 0xFF);  // every lane: its pixel's alpha
      // OR with 255 turns the alpha lane's factor into 255 whatever the alpha was; the colour
      // lanes are ORed with 0 and keep it.
      const __m128i src_mul = _mm_or_si128(a16, alpha_lanes);
      // For a value of 0..255, XOR with 255 equals 255 minus it: 128 becomes 127.
      const __m128i dst_mul = _mm_xor_si128(a16, low_bytes);
      // The largest product, 255·255 = 65025, fits an unsigned 16-bit lane, so the shift must be
      // the logical one; an arithmetic shift would take large products for negative numbers.
      halves[h] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, src_mul), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(d16, dst_mul), 8));
    }
    __m128i out = _mm_packus_epi16(halves[0], halves[1]);
    // The formula is not exact at the two ends: at alpha 0 a canvas value of 100 would become
    // 25500 >> 8 = 99, and at alpha 255 a source value of 200 would become 199. So in a mixed
    // group the opaque pixels are put back from s and the clear ones from d.
    if ((clear_mask | full_mask) != 0) {  // within a picture's body, mostly neither
      out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
      out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), out);
  }
#endif
  for (; k < count; ++k) dst[k] = blend_pixel(dst[k], src[k]);
}

// Each pixel is read before the same index is written, which is what lets dst and under be one
// row.
void blend_solid_row(std::uint32_t* dst, const std::uint32_t* under, std::uint32_t pixel, int count) {
  const std::uint32_t a = pixel >> 24;
  // Alpha is the same for the whole row, so the two ends are settled once here, and the loops
  // below only see 1..254. A clear pixel still has to copy under, as dst may be another row.
  if (a == 0 || a == 255) {
    for (int k = 0; k < count; ++k) dst[k] = a == 0 ? under[k] : pixel;
    return;
  }
  int k = 0;
#if defined(__SSE2__)
  // Each channel: the pixel's share, the same for every pixel, plus the one under's.
  const auto na = static_cast<short>(255 - a);
  // The shift to the right comes after the multiplication, as in blend_pixel; each share is
  // rounded down on its own before the sum.
  auto share = [&](int shift) { return static_cast<short>((((pixel >> shift) & 0xFF) * a) >> 8); };
  const auto alpha_share = static_cast<short>((a * 255) >> 8);
  const __m128i zero = _mm_setzero_si128();
  // The arguments run from the highest lane to the lowest, so blue, at shift 0, lands in the
  // lowest lane of each pixel, where unpacking puts it.
  const __m128i shares = _mm_set_epi16(alpha_share, share(16), share(8), share(0), alpha_share, share(16), share(8), share(0));
  const __m128i keep = _mm_set1_epi16(na);
  for (; k + 4 <= count; k += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + k));
    const __m128i lo = _mm_add_epi16(shares, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8));
    const __m128i hi = _mm_add_epi16(shares, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; k < count; ++k) dst[k] = blend_pixel(under[k], pixel);
}

// Clear and opaque pixels need no case of their own here: d·255 / 255 is exactly d, and a factor
// of 0 drops the other side.
void blend_modulated_row(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b, std::uint8_t a) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
  // Lanes of two pixels: blue, green, red, alpha.
  const __m128i mul = _mm_set_epi16(a, r, g, b, a, r, g, b);
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // x / 255 for every x up to 255·255: (x + 1 + (x >> 8)) >> 8.
  auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
  auto half = [&](__m128i s16, __m128i d16) {
    const __m128i m = div255(_mm_mullo_epi16(s16, mul));  // modulated: colours and alpha
    __m128i sa = _mm_shufflelo_epi16(m, 0xFF);
    sa = _mm_shufflehi_epi16(sa, 0xFF);  // every lane: its pixel's modulated alpha
    // The alpha lane keeps the modulated alpha itself; only the colours are multiplied by it. Each
    // product is divided before the next multiplication, both to stay within 16 bits and to round
    // as the scalar version does.
    const __m128i own = _mm_or_si128(_mm_and_si128(alpha_lanes, m), _mm_andnot_si128(alpha_lanes, div255(_mm_mullo_epi16(m, sa))));
    // The sum stays within a byte: own is at most sa, and the canvas share at most 255 − sa.
    return _mm_add_epi16(own, div255(_mm_mullo_epi16(d16, _mm_sub_epi16(full, sa))));
  };
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), out);
  }
#endif
  for (; k < count; ++k) dst[k] = blend_modulated_pixel(dst[k], src[k], r, g, b, a);
}

void tint_row(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b,
              int level) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const auto lv = static_cast<short>(level);
  // Lanes of two pixels: blue, green, red, alpha.
  const __m128i mul = _mm_set_epi16(lv, r, g, b, lv, r, g, b);
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto half = [&](__m128i p16) {
    const __m128i x = _mm_mullo_epi16(p16, mul);  // at most 255·255: no lane overflows
    // x / 255 for every x = c·t: (x + 1 + (x >> 8)) >> 8.
    const __m128i colour = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    // Dividing by 64 is a shift by 6: alpha 200 at level 32 gives 6400 >> 6 = 100. Level 64 keeps
    // the alpha unchanged; the result fits a byte because level does not exceed 64.
    const __m128i alpha = _mm_srli_epi16(x, 6);
    return _mm_or_si128(_mm_and_si128(alpha_lanes, alpha), _mm_andnot_si128(alpha_lanes, colour));
  };
  for (; k + 4 <= count; k += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(p, zero)), half(_mm_unpackhi_epi8(p, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), out);
  }
#endif
  for (; k < count; ++k) dst[k] = tint_pixel(src[k], r, g, b, static_cast<std::uint32_t>(level));
}

// Adds to what any and all already hold, so several rows can be folded into one answer. The caller
// starts any at 0 and all at all ones. Alphas 0 and 255 in one row give 255 in the top byte of any
// and 0 in that of all: neither wholly clear nor wholly opaque.
void fold_row(const std::uint32_t* row, int count, std::uint32_t& any, std::uint32_t& all) {
  int k = 0;
#if defined(__SSE2__)
  if (count >= 4) {
    // The neutral values of OR and AND, so that the first group passes through unchanged.
    __m128i o = _mm_setzero_si128(), a = _mm_set1_epi32(-1);
    for (; k + 4 <= count; k += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
      o = _mm_or_si128(o, p), a = _mm_and_si128(a, p);
    }
    alignas(16) std::uint32_t ors[4], ands[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(ors), o);
    _mm_store_si128(reinterpret_cast<__m128i*>(ands), a);
    for (int j = 0; j < 4; ++j) any |= ors[j], all &= ands[j];
  }
#endif
  for (; k < count; ++k) any |= row[k], all &= row[k];
}

}  // namespace engine
