#pragma once
// SDL with its font and image parts started for a benchmark without a display, and
// stopped again when it goes: declare it before the assets and backend that use it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

struct SdlSession {
  SdlSession() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // as the game scales
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
  }
  ~SdlSession() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};
