#pragma once
// PNG files read and written without a second copy of the picture: a picture is decoded
// straight into the memory that keeps it (a texture's own pixels), and a screenshot is
// written a strip of rows at a time.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Fills `rows` rows of 8-bit RGBA from row `y` on into `out` (pitch in bytes); false stops.
using PngStripFill = std::function<bool(int y, int rows, std::uint8_t* out, int pitch)>;

// An 8-bit RGBA PNG of w x h at `path`, with libpng's usual choices (the bytes
// IMG_SavePNG writes for the same pixels). False when the file or a strip fails.
bool write_png(const std::string& path, int w, int h, int strip_rows, const PngStripFill& fill);

// Where a picture of w x h is to be decoded: the first byte of its top row and the
// row pitch in bytes; nullptr refuses.
using PngPlace = std::function<std::uint8_t*(int w, int h, int& pitch)>;

// Decodes an 8-bit RGBA PNG (not interlaced) into the place `place` gives, as 32-bit
// ARGB pixels in memory order (SDL's ARGB8888 on a little-endian machine): the pixels
// IMG_Load and a conversion to ARGB8888 give. No: any other kind of PNG, or a file that
// cannot be read, which the caller decodes the ordinary way. Failed: the file broke off
// after the place was given (its pixels are not to be used).
// With columns of a width, only those columns of each row are placed (the place is
// asked for a picture of that width): one frame of a strip of frames, decoded without
// the rest of the strip ever being held.
enum class PngRead { done, no, failed };
struct PngColumns {
  int x = 0, w = 0;  // w 0: every column
};
PngRead read_png_argb(const std::string& path, const PngPlace& place, PngColumns columns = {});

}  // namespace engine
