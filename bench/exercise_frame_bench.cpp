// Whole frames of the exercise screens on the software renderer without a display: the
// game's update and draw plus the rendering of what was drawn. A frame must fit in
// 16.7 ms with room to spare for the window's own copy. Every exercise that can be
// played is measured as its task stands a few seconds in; the busiest moments of some
// are measured on their own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "core/screens.h"
#include "engine/log.h"
#include "bench/sdl_session.h"
#include "engine/sdl/sdl_backend.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_pen.h"
#include "tests/support/exercises.h"

using namespace engine;

namespace {

// The exercise screen of `exercise`, run until its task is set up, then `prepare`,
// then frames measured.
void exercise_frames(benchmark::State& state, int exercise, const std::function<void(Engine&)>& prepare) {
  set_log_printing(false);
  SdlSession sdl;
  Assets assets;
  assets.load(Assets::default_dir());
  SdlBackend backend(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  Engine engine(assets, backend, backend, 1);
  global() = global_state{};
  register_screens(engine);
  engine.create<controller_MAIN>(0, 0, 0);
  engine.start("intro");
  test_support::select_exercise(exercise);
  global().param_hnt = 1;
  engine.goto_screen("procvicovani_playroom");
  for (int k = 0; k < 200; ++k) backend.render(engine.step());
  prepare(engine);
  for (int k = 0; k < 30; ++k) backend.render(engine.step());  // caches filled
  for (auto _ : state) backend.render(engine.step());
}

// Exercise 5 with the ink at its cap: 500 dots along the model while the demonstration's
// trail is still on screen.
void BM_WritingScreenWith500Dots(benchmark::State& state) {
  exercise_frames(state, 5, [](Engine& e) {
    const ai_ghost* model = e.first<ai_ghost>();
    if (!model) return;
    for (int k = 0; k < ai_painter::max_ink; ++k) {
      float t = static_cast<float>(k) / ai_painter::max_ink * 6.2832f;
      e.create<ai_pen>(model->x + 250 * std::cos(t), model->y + 250 * std::sin(t), ai_painter::depth_ink);
    }
  });
}
BENCHMARK(BM_WritingScreenWith500Dots)->Unit(benchmark::kMillisecond);

// Exercise 6 with its balloons rising.
void BM_BalloonScreen(benchmark::State& state) {
  exercise_frames(state, 6, [](Engine& e) {
    for (int k = 0; k < 600; ++k) e.step();
  });
}
BENCHMARK(BM_BalloonScreen)->Unit(benchmark::kMillisecond);

// Every exercise with a controller, five seconds into its first task.
const bool every_exercise_registered = [] {
  for (int id : test_support::playable_exercises())
    benchmark::RegisterBenchmark(("BM_ExerciseScreen/" + test_support::exercise_label(id)).c_str(),
                                 [id](benchmark::State& state) {
                                   exercise_frames(state, id, [](Engine& e) {
                                     for (int k = 0; k < 300; ++k) e.step();
                                   });
                                 })
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
