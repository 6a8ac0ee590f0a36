// The backend's own blending gives the pixels SDL's software renderer gives.
#include "engine/sdl/soft_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The row function works on a copy of the canvas taken before SDL blits, and SDL's blit then turns
// the canvas itself into the expected picture.
TEST(SoftBlend, ARowBlendsAsTheSoftwareRendererBlendsIt) {
  // Every alpha (clear and opaque ones among them), over every kind of canvas pixel, in
  // rows whose length is no multiple of four.
  std::mt19937 random(29);
  // Widths 1, 3, 7 and 1001 leave one or three pixels after the last group of four; 4 and 256
  // leave none.
  for (int width : {1, 3, 4, 7, 256, 1001}) {
    const int height = 64;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The pitch counts bytes and may include padding, so rows are stepped by pitch / 4 pixels
        // and not by width.
        auto* s = static_cast<Uint32*>(src->pixels) + y * src->pitch / 4 + x;
        auto* d = static_cast<Uint32*>(dst->pixels) + y * dst->pitch / 4 + x;
        // Clear and opaque pixels are forced in often, as a random alpha would seldom hit them. At
        // width 7, column 0 is clear and column 1 opaque in every row.
        Uint32 alpha = (y * width + x) % 7 == 0 ? 0 : (y * width + x) % 7 == 1 ? 255 : random() % 256;
        *s = (alpha << 24) | (random() & 0xFFFFFF);
        *d = random();
      }
    // This buffer is packed, with no padding between rows, so it is indexed by width where the
    // surfaces need their pitch.
    std::vector<Uint32> ours(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      // The copy has to come before the blit below, which overwrites dst.
      std::memcpy(&ours[static_cast<std::size_t>(y) * width], static_cast<Uint8*>(dst->pixels) + y * dst->pitch,
                  static_cast<std::size_t>(width) * 4);
      engine::blend_row(&ours[static_cast<std::size_t>(y) * width],
                        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch), width);
    }
    // With this mode the blit mixes source and canvas by alpha instead of copying pixels over.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        Uint32 theirs = static_cast<Uint32*>(dst->pixels)[y * dst->pitch / 4 + x];
        // Whole pixels are compared with no tolerance, so the canvas's alpha byte, random at the
        // start, has to match too.
        ASSERT_EQ(ours[static_cast<std::size_t>(y) * width + x], theirs) << width << " wide, at " << x << "," << y;
      }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
  }
}

TEST(SoftBlend, ARowBlendsAsTheSoftwareRendererBlendsAPictureItModulates) {
  // Faded only, tinted only, both, and a modulation that leaves the colour alone; over
  // every kind of canvas pixel, every alpha among the picture's, in rows whose length is
  // no multiple of four.
  struct Mod {
    Uint8 r, g, b, a;
  };
  // A value of 255 leaves its channel as it is. The first three entries only fade, the next two
  // only tint, the two after them do both, and the last lowers green by a single step.
  const Mod mods[] = {{255, 255, 255, 128}, {255, 255, 255, 1}, {255, 255, 255, 254}, {0, 255, 255, 255},
                      {128, 0, 0, 255},     {0, 255, 255, 89},  {200, 17, 255, 240}, {255, 254, 255, 255}};
  std::mt19937 random(7);
  for (int width : {1, 5, 1003})
    for (const Mod& m : mods) {
      const int height = 48;
      SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      ASSERT_TRUE(src && dst);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const Uint32 n = static_cast<Uint32>(y * width + x);
          // Two pixels in five are clear or opaque. The rest take n % 256, which reaches every
          // alpha at width 1003, since 5 and 256 share no factor; at width 1, n stops at 47.
          const Uint32 alpha = n % 5 == 0 ? 0 : n % 5 == 1 ? 255 : n % 256;
          static_cast<Uint32*>(src->pixels)[y * src->pitch / 4 + x] = (alpha << 24) | (random() & 0xFFFFFF);
          static_cast<Uint32*>(dst->pixels)[y * dst->pitch / 4 + x] = random();
        }
      std::vector<Uint32> ours(static_cast<std::size_t>(width) * height);
      for (int y = 0; y < height; ++y) {
        std::memcpy(&ours[static_cast<std::size_t>(y) * width], static_cast<Uint8*>(dst->pixels) + y * dst->pitch,
                    static_cast<std::size_t>(width) * 4);
        // The row gets the same four modulation values that SDL is given below through the source
        // surface.
        engine::blend_modulated_row(&ours[static_cast<std::size_t>(y) * width],
                                    reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch), width,
                                    m.r, m.g, m.b, m.a);
      }
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
      // Colour and alpha modulation belong to the source surface and apply during the blit, so
      // both must be set before it.
      SDL_SetSurfaceColorMod(src, m.r, m.g, m.b);
      SDL_SetSurfaceAlphaMod(src, m.a);
      ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          ASSERT_EQ(ours[static_cast<std::size_t>(y) * width + x], static_cast<Uint32*>(dst->pixels)[y * dst->pitch / 4 + x])
              << width << " wide, modulated " << int(m.r) << "," << int(m.g) << "," << int(m.b) << "," << int(m.a) << ", at "
              << x << "," << y;
      SDL_FreeSurface(src);
      SDL_FreeSurface(dst);
    }
}

TEST(SoftBlend, ARowTintedAndFadedIsExactlyThePlainDivision) {
  // Every channel value under every tint, every alpha at every level, in rows whose
  // length is no multiple of four, in place and into another row.
  std::vector<std::uint32_t> row(259), out(259);
  for (int t = 0; t < 256; ++t) {
    // Levels run from 0, which clears the alpha, to 64, which keeps it whole; over the 256 tints
    // each level comes up at least three times.
    const int level = t % 65;
    for (std::size_t k = 0; k < row.size(); ++k) {
      // The row is 256 + 3 long: v passes through every value, and so does w because 7 is odd,
      // while three pixels remain after the last group of four.
      const auto v = static_cast<std::uint32_t>(k % 256), w = static_cast<std::uint32_t>((k * 7 + 3) % 256);
      row[k] = (v << 24) | (w << 16) | (v << 8) | (255 - v);
    }
    // The cast wraps t * 3 into a byte: 100 gives 300, stored as 44.
    const auto tr = static_cast<std::uint8_t>(t), tg = static_cast<std::uint8_t>(255 - t), tb = static_cast<std::uint8_t>(t * 3);
    // Writing to another row first keeps the input intact for working out the expected pixels.
    engine::tint_row(out.data(), row.data(), static_cast<int>(row.size()), tr, tg, tb, level);
    for (std::size_t k = 0; k < row.size(); ++k) {
      const std::uint32_t p = row[k];
      // Each channel is multiplied first and then divided, dropping the remainder. At t = 100 the
      // level is 35 and the tints are 100, 155 and 44, so at k = 200 the alpha, red, green and
      // blue of 200, 123, 200, 55 become 109, 48, 121, 9.
      const std::uint32_t expected = (((p >> 24) * static_cast<std::uint32_t>(level) / 64) << 24) |
                                     ((((p >> 16) & 0xFF) * tr / 255) << 16) | ((((p >> 8) & 0xFF) * tg / 255) << 8) |
                                     ((p & 0xFF) * tb / 255);
      ASSERT_EQ(out[k], expected) << "tint " << t << ", level " << level << ", at " << k;
    }
    // By now out has been checked, so it serves as the expected result here. Overwriting row does
    // no harm, as it is filled again for the next tint.
    engine::tint_row(row.data(), row.data(), static_cast<int>(row.size()), tr, tg, tb, level);
    ASSERT_EQ(row, out) << "in place, tint " << t;
  }
}

TEST(SoftBlend, ABoxOfOneColourBlendsAsTheSoftwareRendererBlendsIt) {
  // A fade's box: one pixel over a row, at every alpha, in rows whose length is no
  // multiple of four; written beside the row and over it.
  std::mt19937 random(4);
  for (int width : {1, 6, 1001})
    for (Uint32 alpha = 0; alpha < 256; ++alpha) {
      const Uint32 pixel = (alpha << 24) | (random() & 0xFFFFFF);
      SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
      ASSERT_TRUE(src && dst);
      auto* under = static_cast<Uint32*>(dst->pixels);
      // The surfaces are one row high, so x alone finds a pixel and the pitch is not needed.
      for (int x = 0; x < width; ++x) static_cast<Uint32*>(src->pixels)[x] = pixel, under[x] = random();
      // beside starts as zeros, so a right result there can only come from reading under; over
      // starts as a copy of the canvas row and is both input and output.
      std::vector<Uint32> beside(static_cast<std::size_t>(width)), over(under, under + width);
      // Both calls must come before the blit, since under points into dst and holds SDL's result
      // afterwards.
      engine::blend_solid_row(beside.data(), under, pixel, width);
      engine::blend_solid_row(over.data(), over.data(), pixel, width);
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
      ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0);
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(beside[static_cast<std::size_t>(x)], under[x]) << width << " wide, alpha " << alpha << ", at " << x;
        ASSERT_EQ(over[static_cast<std::size_t>(x)], under[x]) << width << " wide, alpha " << alpha << ", at " << x;
      }
      SDL_FreeSurface(src);
      SDL_FreeSurface(dst);
    }
}

}  // namespace
