/*
 * Reads and writes 8-bit RGBA PNGs row by row through libpng. The public functions own the file
 * and the row buffers, while the inner ones hold the libpng state and the setjmp landing. A libpng
 * error jumps back past ordinary C++ clean-up, which is why the buffers are passed in from
 * outside.
 */
#include "engine/sdl/png_file.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

void quiet_warning(png_structp, png_const_charp) {}

// libpng's long jump lands here too; `placed` says whether the caller's memory was given.
// With `row` (room for one whole row), only the columns [x, x + w) are placed.
PngRead read_rows(std::FILE* file, const PngPlace& place, PngColumns columns, std::vector<std::uint8_t>* row) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet_warning);
  if (!png) return PngRead::no;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return PngRead::no;
  }
  // Both are changed after setjmp and read after a jump back; without volatile their values would
  // then be indeterminate.
  volatile PngRead result = PngRead::no;
  volatile bool placed = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Whatever fails these checks leaves `result` at no before `place` is asked, so the caller's
    // memory is untouched.
    if (png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA &&
        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && w > 0 && h > 0 && w <= 16384 && h <= 16384 &&
        (!row || (columns.x >= 0 && columns.w > 0 && static_cast<png_uint_32>(columns.x + columns.w) <= w))) {
      png_set_bgr(png);  // B, G, R, A in memory: a little-endian ARGB8888 word
      png_read_update_info(png, info);
      int pitch = 0;
      std::uint8_t* out = place(row ? columns.w : static_cast<int>(w), static_cast<int>(h), pitch);
      if (out) {
        placed = true;
        if (row) row->resize(static_cast<std::size_t>(w) * 4);
        for (png_uint_32 y = 0; y < h; ++y) {
          std::uint8_t* to = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
          if (!row) {
            png_read_row(png, to, nullptr);
            continue;
          }
          // Rows are decoded whole even when a part is wanted. For columns x 64, w 32, the copy
          // takes 128 bytes from byte 256.
          png_read_row(png, row->data(), nullptr);
          std::copy_n(row->data() + static_cast<std::size_t>(columns.x) * 4, static_cast<std::size_t>(columns.w) * 4, to);
        }
        // Reads on to the file's end; an error here still gives failed, although all rows are in
        // place.
        png_read_end(png, nullptr);
        result = PngRead::done;
      }
    }
  } else {
    // A jump before the place was given leaves the caller free to decode another way; after it,
    // the memory may be half filled.
    result = placed ? PngRead::failed : PngRead::no;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return result;
}

// libpng reports a failure by a long jump: this frame holds nothing that needs
// destroying between the jump's set-up and its landing.
bool write_rows(std::FILE* file, int w, int h, int strip_rows, const PngStripFill& fill, std::vector<std::uint8_t>& strip) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int pitch = w * 4;
    bool filled = true;
    // With h 100 and strips of 32 the fills are 32, 32, 32 and 4 rows.
    for (int y = 0; y < h && filled; y += strip_rows) {
      const int rows = std::min(strip_rows, h - y);
      filled = fill(y, rows, strip.data(), pitch);
      for (int r = 0; r < rows && filled; ++r) png_write_row(png, strip.data() + static_cast<std::size_t>(r) * pitch);
    }
    // When `fill` stops early the file has no proper end, so `ok` stays false and `write_png`
    // removes it.
    if (filled) {
      png_write_end(png, info);
      ok = true;
    }
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

}  // namespace

PngRead read_png_argb(const std::string& path, const PngPlace& place, PngColumns columns) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return PngRead::no;
  std::vector<std::uint8_t> row;
  // A width of 0 passes no row buffer, and rows are then decoded straight into the caller's
  // memory.
  PngRead result = read_rows(file, place, columns, columns.w > 0 ? &row : nullptr);
  std::fclose(file);
  return result;
}

bool write_png(const std::string& path, int w, int h, int strip_rows, const PngStripFill& fill) {
  if (w <= 0 || h <= 0 || strip_rows <= 0) return false;
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(w) * 4 * static_cast<std::size_t>(strip_rows));
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = write_rows(file, w, h, strip_rows, fill, strip);
  // Closing flushes the last bytes, so a full disk may show up only here. fclose stands first in
  // the expression so that it runs even when writing has failed.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace engine
