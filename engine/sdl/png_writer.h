#pragma once
// A PNG file written a strip of rows at a time, so saving a picture of the canvas's size
// never holds a second copy of it: the caller fills each strip as it is asked for.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Fills `rows` rows of 8-bit RGBA from row `y` on into `out` (pitch in bytes); false stops.
using PngStripFill = std::function<bool(int y, int rows, std::uint8_t* out, int pitch)>;

// An 8-bit RGBA PNG of w x h at `path`, with libpng's usual choices (the bytes
// IMG_SavePNG writes for the same pixels). False when the file or a strip fails.
bool write_png(const std::string& path, int w, int h, int strip_rows, const PngStripFill& fill);

}  // namespace engine
