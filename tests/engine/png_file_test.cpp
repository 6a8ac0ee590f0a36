// A PNG written a strip at a time holds the pixels it was given, row for row, and is the
// same file SDL_image writes for them (the recorded plays' shots stay byte for byte); a
// PNG read straight into its place holds the pixels SDL_image reads, and so does one read
// early on a thread of its own.
#include "engine/sdl/png_file.h"
#include "engine/sdl/image_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/sdl/early_pictures.h"
#include "tests/support/temp_dir.h"

namespace {

// Every pixel different, alpha included, so a row read twice or a strip out of place shows.
std::uint32_t pattern(int x, int y) {
  return static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF) | static_cast<std::uint32_t>((x * 3) & 0xFF) << 8 |
         static_cast<std::uint32_t>((y * 5) & 0xFF) << 16 | static_cast<std::uint32_t>((x + y * 11) & 0xFF) << 24;
}

std::vector<char> bytes_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PngWriter, StripsOfAnySizeMakeTheFileSdlImageMakes) {
  test_support::TempDir dir;
  const int w = 45, h = 37;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = pattern(x, y);
  const auto theirs = dir.path() / "theirs.png";
  ASSERT_EQ(IMG_SavePNG(s, theirs.string().c_str()), 0) << IMG_GetError();
  // One strip for all, strips that divide the height, and a short last strip.
  for (int strip : {h, 1, 8, 64}) {
    const auto ours = dir.path() / ("ours" + std::to_string(strip) + ".png");
    std::vector<int> asked;
    ASSERT_TRUE(engine::write_png(ours.string(), w, h, strip, [&](int y, int rows, std::uint8_t* out, int pitch) {
      asked.push_back(y);
      for (int r = 0; r < rows; ++r)
        std::memcpy(out + r * pitch, static_cast<const std::uint8_t*>(s->pixels) + (y + r) * s->pitch, static_cast<std::size_t>(w) * 4);
      return true;
    }));
    EXPECT_EQ(asked.size(), static_cast<std::size_t>((h + strip - 1) / strip)) << strip;
    EXPECT_EQ(bytes_of(ours), bytes_of(theirs)) << "strips of " << strip;
  }
  SDL_FreeSurface(s);
}

TEST(PngWriter, AFailedStripOrFolderLeavesNoFile) {
  test_support::TempDir dir;
  const auto half = dir.path() / "half.png";
  EXPECT_FALSE(engine::write_png(half.string(), 16, 16, 4, [](int y, int, std::uint8_t* out, int pitch) {
    std::memset(out, 0x80, static_cast<std::size_t>(pitch) * 4);
    return y < 8;
  }));
  EXPECT_FALSE(std::filesystem::exists(half));
  EXPECT_FALSE(engine::write_png((dir.path() / "no" / "such" / "folder.png").string(), 4, 4, 4,
                                 [](int, int, std::uint8_t*, int) { return true; }));
}

TEST(PngReader, ReadsThePixelsSdlImageReadsOrSaysItCannot) {
  test_support::TempDir dir;
  const int w = 45, h = 37;
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_TRUE(rgba && rgb);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<std::uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x] = pattern(x, y);
  const auto png = dir.path() / "rgba.png", plain = dir.path() / "rgb.png", cut = dir.path() / "cut.png";
  ASSERT_EQ(IMG_SavePNG(rgba, png.string().c_str()), 0);
  ASSERT_EQ(IMG_SavePNG(rgb, plain.string().c_str()), 0);
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  SDL_Surface* theirs = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  ASSERT_NE(theirs, nullptr);

  // Into a place with a wider pitch than the rows, as a texture's may be.
  const int pitch = (w + 3) * 4;
  std::vector<std::uint8_t> ours(static_cast<std::size_t>(pitch) * h, 0xAB);
  auto place = [&](int pw, int ph, int& p) -> std::uint8_t* {
    EXPECT_EQ(pw, w);
    EXPECT_EQ(ph, h);
    p = pitch;
    return ours.data();
  };
  ASSERT_EQ(engine::read_png_argb(png.string(), place), engine::PngRead::done);
  for (int y = 0; y < h; ++y)
    EXPECT_EQ(0, std::memcmp(ours.data() + y * pitch, static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch,
                             static_cast<std::size_t>(w) * 4)) << "row " << y;

  // Only some columns (a frame of a strip): the place is asked for their width, and each
  // row holds those columns of the whole; columns past the picture's right edge: refused.
  for (engine::PngColumns columns : {engine::PngColumns{0, 1}, engine::PngColumns{7, 20}, engine::PngColumns{44, 1}}) {
    std::vector<std::uint8_t> part(static_cast<std::size_t>(columns.w) * 4 * h, 0xAB);
    ASSERT_EQ(engine::read_png_argb(
                  png.string(),
                  [&](int pw, int ph, int& p) -> std::uint8_t* {
                    EXPECT_EQ(pw, columns.w);
                    EXPECT_EQ(ph, h);
                    p = columns.w * 4;
                    return part.data();
                  },
                  columns),
              engine::PngRead::done);
    for (int y = 0; y < h; ++y)
      EXPECT_EQ(0, std::memcmp(part.data() + static_cast<std::size_t>(y) * columns.w * 4,
                               static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch + columns.x * 4,
                               static_cast<std::size_t>(columns.w) * 4)) << "columns from " << columns.x << ", row " << y;
  }
  EXPECT_EQ(engine::read_png_argb(png.string(), place, engine::PngColumns{40, 6}), engine::PngRead::no);

  // Another kind of PNG, a missing file and a refused place: the ordinary way; a file
  // that breaks off once the place was given: failed.
  EXPECT_EQ(engine::read_png_argb(plain.string(), place), engine::PngRead::no);
  EXPECT_EQ(engine::read_png_argb((dir.path() / "none.png").string(), place), engine::PngRead::no);
  EXPECT_EQ(engine::read_png_argb(png.string(), [](int, int, int&) -> std::uint8_t* { return nullptr; }), engine::PngRead::no);
  std::vector<char> bytes = bytes_of(png);
  std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
  EXPECT_EQ(engine::read_png_argb(cut.string(), place), engine::PngRead::failed);
  SDL_FreeSurface(theirs);
  SDL_FreeSurface(loaded);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(rgba);
}

TEST(EarlyPictures, HandOverTheReadersPixelsOnceAndNothingItCannotRead) {
  test_support::TempDir dir;
  const int w = 45, h = 37;
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_TRUE(rgba && rgb);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<std::uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x] = pattern(x, y);
  const auto png = (dir.path() / "rgba.png").string(), plain = (dir.path() / "rgb.png").string();
  const auto cut = (dir.path() / "cut.png").string(), none = (dir.path() / "none.png").string();
  ASSERT_EQ(IMG_SavePNG(rgba, png.c_str()), 0);
  ASSERT_EQ(IMG_SavePNG(rgb, plain.c_str()), 0);
  std::vector<char> bytes = bytes_of(png);
  std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
  std::vector<std::uint8_t> direct(static_cast<std::size_t>(w) * h * 4);
  ASSERT_EQ(engine::read_png_argb(png, [&](int, int, int& p) { return p = w * 4, direct.data(); }), engine::PngRead::done);

  engine::EarlyPictures early({plain, cut, none, png});
  auto picture = early.take(png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, w);
  EXPECT_EQ(picture->h, h);
  ASSERT_EQ(picture->pixels.size() * 4, direct.size());
  EXPECT_EQ(0, std::memcmp(picture->pixels.data(), direct.data(), direct.size()));
  EXPECT_FALSE(early.take(png)) << "given once";
  for (const auto& path : {plain, cut, none, (dir.path() / "never_asked.png").string()})
    EXPECT_FALSE(early.take(path)) << path;
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(rgba);
}

// Pictures the engine's reader does not take go to SDL_image, loaded when first asked for.
TEST(ImageFile, ReadsWhatSdlImageReadsAndSaysWhyNot) {
  test_support::TempDir dir;
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  std::memset(rgb->pixels, 0x5A, static_cast<std::size_t>(rgb->pitch) * 5);
  const auto plain = dir.path() / "rgb.png";
  ASSERT_EQ(IMG_SavePNG(rgb, plain.string().c_str()), 0);
  SDL_Surface* ours = engine::load_image(plain.string());
  ASSERT_NE(ours, nullptr) << SDL_GetError();
  EXPECT_EQ(ours->w, 9);
  EXPECT_EQ(ours->h, 5);
  SDL_FreeSurface(ours);
  SDL_ClearError();
  EXPECT_EQ(engine::load_image((dir.path() / "none.png").string()), nullptr);
  EXPECT_STRNE(SDL_GetError(), "");
  SDL_FreeSurface(rgb);
}
