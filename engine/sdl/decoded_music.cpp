/*
 * Decodes a Vorbis file on a worker thread into an unlinked scratch file, from which finished
 * bytes are copied back on request. `open` checks the headers and hands the open decoder to the
 * thread, which from then on owns and frees it. `decode` appends samples and then publishes the
 * new length in `ready_`; `read` stays below that length, so the two sides need no lock.
 * `complete_` is set after the last change of `ready_`, so a caller who wants the final length
 * loads `complete` first and `ready` second.
 */
#include "engine/sdl/decoded_music.h"

#include <fcntl.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {
const char* vorbis_error(int code) {
  switch (code) {
    case OV_EREAD: return "it could not be read";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
    case OV_EVERSION: return "a Vorbis version not known";
    case OV_EBADHEADER: return "its Vorbis headers are broken";
    default: return "not a sound file that can be played";
  }
}

// Writes all of `bytes` (a write may take only part of them).
bool write_all(int fd, const Uint8* bytes, std::size_t n) {
  while (n > 0) {
    const ssize_t wrote = ::write(fd, bytes, n);
    // A signal that arrives before a byte was written is no failure: the same write is tried
    // again.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes += wrote, n -= static_cast<std::size_t>(wrote);
  }
  return true;
}
}  // namespace

std::unique_ptr<DecodedMusic> DecodedMusic::open(const std::string& file, const std::string& folder, Format format,
                                                 std::string& error, bool& broken) {
  // Set before the first step that can fail, so both early returns blame the clip; cleared once
  // the headers pass, so a later failure counts against the scratch file.
  broken = true;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    error = std::strerror(errno);
    return nullptr;
  }
  auto vorbis = std::make_unique<OggVorbis_File>();
  // Only the headers: the decoding itself waits for the thread.
  if (const int code = ov_test(in, vorbis.get(), nullptr, 0); code != 0) {
    std::fclose(in);  // ov_test leaves the file open when it fails
    error = vorbis_error(code);
    return nullptr;
  }
  broken = false;
#ifdef __EMSCRIPTEN__
  (void)folder, (void)format;
  // After ov_test succeeds the decoder owns `in`, and ov_clear closes it; an fclose here as well
  // would close it twice.
  ov_clear(vorbis.get());
  error = "no threads to decode it on";
  return nullptr;
#else
  // mkstemp overwrites the six X's in place, so `name` then holds the real path that unlink needs.
  std::string name = folder + "/.music-XXXXXX";
  std::unique_ptr<DecodedMusic> music(new DecodedMusic);
  music->fd_ = ::mkstemp(name.data());
  if (music->fd_ < 0) {
    error = "no scratch file in " + folder + ": " + std::strerror(errno);
    ov_clear(vorbis.get());
    return nullptr;
  }
  ::unlink(name.c_str());
  // The raw pointer stays good when the caller moves the unique_ptr, because the object itself
  // does not move and its destructor joins the thread before the members go.
  music->worker_ = std::thread([m = music.get(), v = vorbis.release(), format] {
    m->decode(v, format);
    ov_clear(v);
    delete v;
  });
  return music;
#endif
}

DecodedMusic::~DecodedMusic() {
  // The decode loop looks at the flag before each block, so once it runs the join waits for one
  // block at the longest. The descriptor is closed after the join because the worker writes to it.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
  if (fd_ >= 0) ::close(fd_);
}

void DecodedMusic::wait() const {
  while (!complete()) SDL_Delay(1);
}

// As the mixer decodes a clip whole: from the start (a seek to 0 first, as it does), the
// Vorbis samples as signed 16-bit in the machine's order, converted to the mixer's format
// where that differs; the first error ends the piece.
void DecodedMusic::decode(void* vorbis_file, Format format) {
  auto* vf = static_cast<OggVorbis_File*>(vorbis_file);
  SDL_AudioStream* convert = nullptr;
  std::vector<Uint8> buffer(16384), converted;
  // ov_test_open finishes the opening that ov_test began in `open`.
  bool ok = ov_test_open(vf) == 0 && ov_time_seek(vf, 0.0) == 0;
  if (ok) {
    const vorbis_info* vi = ov_info(vf, -1);
    ok = vi != nullptr;
    // A mono 44100 Hz file for a stereo 44100 Hz mixer goes through the converter; when all three
    // properties match, the samples are written as they are.
    if (ok && (vi->rate != format.rate || vi->channels != format.channels || format.format != AUDIO_S16SYS)) {
      convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(vi->channels), static_cast<int>(vi->rate),
                                   format.format, static_cast<Uint8>(format.channels), format.rate);
      ok = convert != nullptr;
    }
  }
  std::uint64_t written = 0;
  auto put = [&](const Uint8* bytes, std::size_t n) {
    if (!write_all(fd_, bytes, n)) return false;
    written += n;
    // Published after the write: a reader that sees this length finds all those bytes in the file.
    ready_.store(written, std::memory_order_release);
    return true;
  };
  auto drain = [&] {
    const int available = SDL_AudioStreamAvailable(convert);
    // The converter may hold samples back until it has more input, so nothing available counts as
    // success.
    if (available <= 0) return true;
    converted.resize(static_cast<std::size_t>(available));
    const int got = SDL_AudioStreamGet(convert, converted.data(), available);
    return got <= 0 || put(converted.data(), static_cast<std::size_t>(got));
  };
  while (ok && !cancel_) {
    int section = 0;
    const long n = ov_read(vf, reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()),
                           SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (n <= 0) break;  // the end, or the first error
    if (convert) {
      ok = SDL_AudioStreamPut(convert, buffer.data(), static_cast<int>(n)) == 0 && drain();
    } else {
      ok = put(buffer.data(), static_cast<std::size_t>(n));
    }
  }
  if (convert) {
    // The flush releases the tail the converter still holds; without it the piece would end short.
    if (ok && !cancel_ && SDL_AudioStreamFlush(convert) == 0) drain();
    SDL_FreeAudioStream(convert);
  }
  // Reached after errors and cancelling too, so `wait` comes to an end in those cases as well.
  complete_.store(true, std::memory_order_release);
}

std::size_t DecodedMusic::read(std::uint64_t at, Uint8* out, std::size_t bytes) const {
  const std::uint64_t have = ready();
  if (at >= have) return 0;
  // With 10000 bytes ready, a request for 4096 at 8192 is cut to 1808.
  if (bytes > have - at) bytes = static_cast<std::size_t>(have - at);
  std::size_t done = 0;
  while (done < bytes) {
    // pread carries its own offset and leaves the descriptor's position alone, which the worker's
    // writes depend on.
    const ssize_t got = ::pread(fd_, out + done, bytes - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace engine
