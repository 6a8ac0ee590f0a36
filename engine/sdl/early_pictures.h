#pragma once
// Pictures decoded on a thread of their own while the window opens: the first screen's,
// which its first frame would otherwise decode one after another before anything is
// shown. The decoder is the one the backend uses (read_png_argb), so the pixels are the
// same bytes either way.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class EarlyPictures {
 public:
  struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;  // rows of w ARGB8888 words, top row first
  };

  // Starts decoding the files (full paths), in their order, at once.
  explicit EarlyPictures(std::vector<std::string> paths);
  ~EarlyPictures();  // waits for the thread
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  // The pixels of `path`, once: waits while that file is being decoded. Nothing for a
  // file that was not asked for, was taken already or is not a PNG read_png_argb takes
  // (the caller then decodes it its own way).
  std::optional<Picture> take(const std::string& path);

 private:
  struct Entry {
    std::string path;
    bool done = false;
    std::optional<Picture> picture;
  };
  void decode_all();

  std::vector<Entry> entries_;
  std::mutex lock_;
  std::condition_variable finished_one_;
  std::thread thread_;
};

}  // namespace engine
