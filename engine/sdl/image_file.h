#pragma once
// SDL_image, for the pictures the engine's own PNG reader does not take (every picture
// on a GPU, a PNG of another kind): loaded when first needed. With the software
// renderer and the game's own pictures it never is, and neither are the JPEG, TIFF and
// WebP libraries it brings, whose pages stayed resident in every run.
#include <SDL.h>

#include <string>

namespace engine {

// The picture at `path` as SDL_image reads it; nullptr with SDL_GetError() saying why
// (the library among the reasons, where it cannot be loaded).
SDL_Surface* load_image(const std::string& path);

}  // namespace engine
