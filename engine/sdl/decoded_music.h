#pragma once
// A long clip (the music) decoded once, by a thread of its own, into a scratch file that
// is read back a buffer at a time as it plays: the sound thread only copies samples, and
// the process holds none of the decoded piece (the file's pages belong to the system's
// cache, which may drop them). The samples are those the mixer's own whole decode gives:
// the file's Vorbis samples in the mixer's format.
//
// The file's headers are checked by `open` itself, so a missing or broken file fails at
// once; a file that breaks part way ends where its samples end, as a whole decode does.
// The scratch file is removed from its folder as soon as it is made: it goes with the
// process however that ends.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class DecodedMusic {
 public:
  // What the mixer plays: its rate, sample format and channels (Mix_QuerySpec's).
  struct Format {
    int rate = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 1;
  };
  // Starts decoding `file` into a scratch file in `folder`. nullptr when it cannot: then
  // `error` says why, and `broken` whether the clip itself is at fault (missing, not
  // Vorbis) rather than the scratch file (a folder that cannot be written).
  static std::unique_ptr<DecodedMusic> open(const std::string& file, const std::string& folder, Format format,
                                            std::string& error, bool& broken);
  ~DecodedMusic();
  DecodedMusic(const DecodedMusic&) = delete;
  DecodedMusic& operator=(const DecodedMusic&) = delete;

  // Bytes decoded so far; once `complete`, the piece's whole length.
  std::uint64_t ready() const { return ready_.load(std::memory_order_acquire); }
  bool complete() const { return complete_.load(std::memory_order_acquire); }
  // Copies up to `bytes` of the decoded samples from byte `at` (no further than `ready`);
  // returns how many it copied.
  std::size_t read(std::uint64_t at, Uint8* out, std::size_t bytes) const;
  // Waits for the decoding to end (tests; the sound thread never waits).
  void wait() const;

 private:
  DecodedMusic() = default;
  void decode(void* vorbis_file, Format format);

  int fd_ = -1;
  std::atomic<std::uint64_t> ready_{0};
  std::atomic<bool> complete_{false};
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

}  // namespace engine
