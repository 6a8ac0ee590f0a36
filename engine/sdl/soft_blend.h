#pragma once
// Blending rows of ARGB8888 pixels exactly as SDL's software renderer blends a picture
// with its own alpha onto the canvas (its x86 blitter: each colour (s·a >> 8) + (d·(255 − a)
// >> 8), the alpha (a·255 >> 8) + (d·(255 − a) >> 8), a clear pixel left out and an
// opaque one copied), four pixels at a time: the same pixels, several times faster.
#include <cstdint>

namespace engine {

void blend_row(std::uint32_t* dst, const std::uint32_t* src, int count);

}  // namespace engine
