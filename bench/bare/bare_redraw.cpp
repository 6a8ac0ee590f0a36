// The yardstick of bench/window_cpu.sh: a bare SDL2 program that redraws a full
// 1920x1080 canvas every frame at 60 frames a second and shows it scaled in a window
// of the size the game opens (85% of the usable screen, in the screen's shape), on
// SDL's software renderer, as the game does, with nothing of the game in it.
//
// Usage: vrindla_bare_redraw [SECONDS]   (default 20; 0 runs until the window closes)
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
// Taken before main runs, as the game takes its own, so both first paints cover the same.
const auto process_start = std::chrono::steady_clock::now();
}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 20;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_DisplayMode dm{};
  SDL_GetDesktopDisplayMode(0, &dm);
  if (dm.w <= 0 || dm.h <= 0) dm.w = 1920, dm.h = 1080;
  SDL_Rect usable{0, 0, dm.w, dm.h};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The game's own rule, so both copy the canvas onto as many window pixels.
  int ww = static_cast<int>(usable.w * 0.85), wh = static_cast<int>(usable.h * 0.85);
  int hw = static_cast<int>(static_cast<long long>(ww) * dm.h / dm.w);
  if (hw > wh) ww = static_cast<int>(static_cast<long long>(wh) * dm.w / dm.h);
  else wh = hw;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* canvas =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080) : nullptr;
  if (!canvas) return 1;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double start = static_cast<double>(SDL_GetPerformanceCounter());
  double next = start;
  for (long frame = 0;; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    double now = static_cast<double>(SDL_GetPerformanceCounter());
    if (seconds > 0 && (now - start) / freq >= seconds) break;
    // The whole canvas anew: a sky that shifts each frame and a moving box on it.
    SDL_SetRenderTarget(renderer, canvas);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(frame % 256), 160, 220, 255);
    SDL_RenderClear(renderer);
    SDL_Rect box{static_cast<int>(frame * 7 % 1700), 400, 220, 280};
    SDL_SetRenderDrawColor(renderer, 250, 120, 60, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - process_start).count();
      std::printf("First frame presented after %d ms\n", static_cast<int>(ms));
      std::fflush(stdout);
    }
    next += freq / 60.0;
    double wait = (next - static_cast<double>(SDL_GetPerformanceCounter())) * 1000.0 / freq;
    if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
    if (wait < -100) next = static_cast<double>(SDL_GetPerformanceCounter());
  }
  SDL_DestroyTexture(canvas);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
