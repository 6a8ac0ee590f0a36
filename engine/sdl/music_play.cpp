#include "engine/sdl/music_play.h"

namespace engine {

void MusicPlay::mix(Uint8* stream, int bytes, bool first, Uint16 format) {
  int index = 0;
  while (index < bytes && !over()) {
    const bool complete = music_.complete();  // asked first: all it had is then in `ready`
    const std::uint64_t ready = music_.ready();
    if (at_ >= ready) {
      if (!complete) return;  // not decoded this far yet: it waits, in silence
      if (!loop_ || ready == 0) {
        over_.store(true, std::memory_order_release);
        return;
      }
      at_ = 0;  // the loop starts over in this same buffer
      continue;
    }
    const auto want = static_cast<std::size_t>(bytes - index);
    Uint8* out = stream + index;
    if (!first) {
      if (piece_.size() < want) piece_.resize(want);
      out = piece_.data();
    }
    const std::size_t got = music_.read(at_, out, want);
    if (got == 0) return;  // the scratch file failed us: silence rather than noise
    fade_.apply(reinterpret_cast<Sint16*>(out), static_cast<int>(got / 2));
    if (!first) SDL_MixAudioFormat(stream + index, out, format, static_cast<Uint32>(got), SDL_MIX_MAXVOLUME);
    at_ += got, index += static_cast<int>(got);
    // Over with its last sample, as a channel is once the buffer with its end is mixed.
    if (!loop_ && complete && at_ >= ready) over_.store(true, std::memory_order_release);
  }
}

}  // namespace engine
