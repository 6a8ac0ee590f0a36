#include "engine/sdl/image_file.h"

#include <SDL_image.h>

#include "engine/shared_library.h"

namespace engine {

SDL_Surface* load_image(const std::string& path) {
#ifdef __EMSCRIPTEN__
  return IMG_Load(path.c_str());
#else
  struct Image {
    decltype(&IMG_Load) load = nullptr;
    std::string error;
  };
  // Kept once loaded: it loads PNG and the others' libraries of its own as it goes.
  static const Image image = [] {
    Image i;
    SharedLibrary library(VRINDLA_SDL_IMAGE_LIBRARY);
    library.bind(i.load, "IMG_Load");
    i.error = library.error();
    return i;
  }();
  if (!image.load) {
    SDL_SetError("%s", image.error.c_str());
    return nullptr;
  }
  return image.load(path.c_str());
#endif
}

}  // namespace engine
