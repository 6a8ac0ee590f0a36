/*
 * Decodes a list of pictures in order on one thread and hands each out once through `take`. The
 * list keeps its size while the thread runs, so references to entries stay valid; `lock_` guards
 * each entry's `done` and `picture`.
 */
#include "engine/sdl/early_pictures.h"

#include <system_error>

#include "engine/sdl/png_file.h"

namespace engine {

EarlyPictures::EarlyPictures(std::vector<std::string> paths) {
  entries_.reserve(paths.size());
  for (std::string& path : paths) entries_.push_back(Entry{std::move(path), false, std::nullopt});
  if (entries_.empty()) return;
  try {
    thread_ = std::thread([this] { decode_all(); });
  } catch (const std::system_error&) {
    entries_.clear();  // no thread to be had (a browser's page without workers): decoded as drawn
  }
}

EarlyPictures::~EarlyPictures() {
  if (thread_.joinable()) thread_.join();
}

void EarlyPictures::decode_all() {
  for (Entry& entry : entries_) {
    Picture picture;
    // Decoded outside the lock, so `take` can collect an earlier picture meanwhile.
    PngRead read = read_png_argb(entry.path, [&picture](int w, int h, int& pitch) -> std::uint8_t* {
      picture.w = w, picture.h = h, pitch = w * 4;
      picture.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
      return reinterpret_cast<std::uint8_t*>(picture.pixels.data());
    });
    std::lock_guard hold(lock_);
    if (read == PngRead::done) entry.picture = std::move(picture);
    // Set after a failed read too, or `take` would wait for that file forever.
    entry.done = true;
    finished_one_.notify_all();
  }
}

std::optional<EarlyPictures::Picture> EarlyPictures::take(const std::string& path) {
  std::unique_lock hold(lock_);
  for (Entry& entry : entries_) {
    if (entry.path != path) continue;
    finished_one_.wait(hold, [&entry] { return entry.done; });
    std::optional<Picture> picture = std::move(entry.picture);
    // A moved-from optional still counts as holding a value; the reset makes a second `take`
    // return nothing.
    entry.picture.reset();
    return picture;
  }
  return std::nullopt;
}

}  // namespace engine
