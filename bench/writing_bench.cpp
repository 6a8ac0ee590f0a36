// One judgement of the writing judge: 2,475 grid probes against the model and 500 ink
// dots laid along the longest letter, as a slow, careful child would leave them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/global_state.h"
#include "engine/headless/test_backend.h"
#include "engine/log.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_pen.h"
#include "exercises/writing_kit/writing_strokes.h"

using namespace engine;

namespace {

void BM_WritingJudgement500Dots(benchmark::State& state) {
  set_log_printing(false);
  global() = global_state{};
  TestWorld world(1, false);
  world.engine.define_screen("bench", [](Engine&) {});
  world.engine.start("bench");
  const int letter = 1;  // B, the longest path
  auto* painter = world.engine.create<ai_painter>(0, 0, 0);
  painter->actor_correct = letter;
  world.step(ai_painter::start_delay);
  const ai_ghost* model = world.engine.first<ai_ghost>();

  // 500 dots spread evenly along the strokes, one in the middle of each 500th of the way.
  struct Piece {
    Vec2 a, b;
    float from, len;
  };
  std::vector<Piece> pieces;
  float length = 0;
  for (const auto& stroke : letter_strokes(letter))
    for (std::size_t k = 1; k < stroke.size(); ++k) {
      float len = std::hypot(stroke[k].x - stroke[k - 1].x, stroke[k].y - stroke[k - 1].y);
      pieces.push_back({stroke[k - 1], stroke[k], length, len});
      length += len;
    }
  std::size_t at = 0;
  for (int k = 0; k < ai_painter::max_ink; ++k) {
    float s = (static_cast<float>(k) + 0.5f) * length / ai_painter::max_ink;
    while (at + 1 < pieces.size() && s > pieces[at].from + pieces[at].len) ++at;
    const Piece& p = pieces[at];
    float t = (s - p.from) / p.len;
    world.engine.create<ai_pen>(model->x - ai_ghost::path_half_box + p.a.x + (p.b.x - p.a.x) * t,
                                model->y - ai_ghost::path_half_box + p.a.y + (p.b.y - p.a.y) * t, ai_painter::depth_ink);
  }

  // A passing tracing keeps its ink, so every judgement sees the same 500 dots.
  painter->on_timer(ai_painter::timer_judge);
  if (painter->ai_rate < ai_painter::pass_rate) state.SkipWithError("the tracing should pass");
  int judged = 0;
  for (auto _ : state) {
    painter->on_timer(ai_painter::timer_judge);
    benchmark::DoNotOptimize(painter->ai_rate);
    // The probe each judgement removes is freed at the end of a frame.
    if (++judged % 64 == 0) {
      state.PauseTiming();
      world.step();
      state.ResumeTiming();
    }
  }
  state.counters["dots"] = world.engine.count<ai_pen>();
  state.counters["rate"] = painter->ai_rate;
  set_log_printing(true);
}
BENCHMARK(BM_WritingJudgement500Dots)->Unit(benchmark::kMicrosecond);

}  // namespace
