// The SDL backend's backdrop layer: a screen's still backdrop drawn once into a picture
// of the canvas's size and copied, opaque, wherever a frame draws again.
#include <algorithm>

#include "engine/sdl/sdl_backend.h"

namespace engine {

std::size_t SdlBackend::prepare_backdrop(const DrawList& list) {
  // A GPU draws the backdrop's parts as fast as it copies a layer of them.
  if (!software_) return 0;
  auto mark = std::find_if(list.begin(), list.end(), [](const DrawCmd& c) { return c.kind == DrawKind::backdrop; });
  if (mark == list.end() || mark == list.begin()) return 0;
  const auto count = static_cast<std::size_t>(mark - list.begin());
  // A clip left open below the mark would cut what comes after it.
  for (std::size_t k = 0; k < count; ++k)
    if (list[k].kind == DrawKind::clip_begin || list[k].kind == DrawKind::clip_end) return 0;
  const auto paths = bounds_.path.begin();
  bool same = backdrop_.texture && backdrop_.list.size() == count && std::equal(list.begin(), mark, backdrop_.list.begin()) &&
              std::equal(paths, paths + static_cast<long>(count), backdrop_.paths.begin());
  if (!same) {
    if (!backdrop_.texture) {
      backdrop_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvas_w_, canvas_h_);
      if (!backdrop_.texture) return 0;
    }
    // Drawn as a whole frame would draw these commands: over black, each as the frame's
    // measure chose (a settled variant or the scaled picture).
    SDL_SetRenderTarget(renderer_, backdrop_.texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t k = 0; k < count; ++k) {
      variant_ok_ = bounds_.path[k] != 0;
      draw(list[k]);
    }
    variant_ok_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    ++backdrops_drawn;
    backdrop_.list.assign(list.begin(), mark);
    backdrop_.paths.assign(paths, paths + static_cast<long>(count));
  }
  SDL_SetTextureBlendMode(backdrop_.texture, SDL_BLENDMODE_NONE);
  backdrop_.used = frame_;
  return count + 1;
}

void SdlBackend::drop_backdrop() {
  if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
  backdrop_ = Backdrop{};
}

}  // namespace engine
