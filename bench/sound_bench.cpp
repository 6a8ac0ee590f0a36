// What a tap costs the frame that starts its sound: with the quick output closed (the
// screen had rested), its opening is in it; with it open, only the start. On ALSA's
// "null" device, which stands for a driver that opens two outputs; a sound server's own
// round trips come on top of the opening.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/assets.h"
#include "engine/sdl/sdl_voices.h"

using engine::SdlVoices;

namespace {

struct NullSound {
  bool ok = false;
  NullSound() {
    setenv("AUDIODEV", "null", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  ~NullSound() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("AUDIODEV");
  }
};

void BM_TapSound(benchmark::State& state) {
  const bool after_rest = state.range(0) == 1;
  NullSound sound;
  if (!sound.ok) return state.SkipWithError("no ALSA null device");
  SdlVoices voices({}, 0);
  const std::string click = engine::Assets::default_dir() + "/sounds/click.ogg";
  voices.stop(voices.start(click, false, 1, 1));  // decoded once, outside the timing
  for (auto _ : state) {
    if (after_rest) {
      state.PauseTiming();
      voices.resting();  // closes it: nothing sounds and it lingers 0 ms
      state.ResumeTiming();
    }
    int voice = voices.start(click, true, 1, 1);
    state.PauseTiming();
    if (!voices.quick_open()) state.SkipWithError("the quick output did not open");
    voices.stop(voice);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TapSound)->ArgName("after_rest")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
