// What a tap costs the frame that starts its sound: with the quick output closed (the
// screen had rested), its opening is in it; with it open, only the start. On ALSA's
// "null" device, which stands for a driver that opens two outputs; a sound server's own
// round trips come on top of the opening.
//
// What the music's start costs the frame that asks for it, decoded whole (the mixer's
// decode, on the game's thread) or streamed (its headers checked there, the decoding on a
// thread of its own), the first time and when it starts over from the copy it has.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/sdl/sdl_voices.h"
#include "tests/support/temp_dir.h"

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

void BM_MusicStart(benchmark::State& state) {
  const bool streamed = state.range(0) == 1, again = state.range(1) == 1;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return state.SkipWithError("no sound subsystem");
  {
    test_support::TempDir folder;
    const std::string music = engine::Assets::default_dir() + "/sounds/main_acustic.ogg";
    for (auto _ : state) {
      state.PauseTiming();
      auto voices = std::make_unique<SdlVoices>(streamed ? folder.path().string() : std::string(), 0);
      if (again) voices->stop(voices->start(music, false, 1, 1));
      state.ResumeTiming();
      int voice = voices->start(music, false, 1, 1);
      state.PauseTiming();
      if (voice < 0) state.SkipWithError("the music did not start");
      voices.reset();
      state.ResumeTiming();
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_MusicStart)
    ->ArgNames({"streamed", "again"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
