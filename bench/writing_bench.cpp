// One judgement of the writing judge: 2,475 grid probes against the model and 500 ink
// dots laid along the longest letter, as a slow, careful child would leave them; and the
// stroke-by-stroke reading of the same dots on its own, and of 500 dots scattered over
// the letter's square, most of them off it. The target: the whole reading of a 500-dot
// tracing well under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/global_state.h"
#include "engine/headless/test_backend.h"
#include "engine/log.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_pen.h"
#include "exercises/writing_kit/stroke_reading.h"
#include "exercises/writing_kit/writing_strokes.h"

using namespace engine;

namespace {

constexpr int bench_letter = 1;  // B, the longest path

// 500 dot middles spread evenly along the strokes of a letter whose path box starts at
// `origin`, one in the middle of each 500th of the way.
std::vector<Vec2> dots_along(int letter, Vec2 origin) {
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
  std::vector<Vec2> dots;
  std::size_t at = 0;
  for (int k = 0; k < ai_painter::max_ink; ++k) {
    float s = (static_cast<float>(k) + 0.5f) * length / ai_painter::max_ink;
    while (at + 1 < pieces.size() && s > pieces[at].from + pieces[at].len) ++at;
    const Piece& p = pieces[at];
    float t = (s - p.from) / p.len;
    dots.push_back({origin.x + p.a.x + (p.b.x - p.a.x) * t, origin.y + p.a.y + (p.b.y - p.a.y) * t});
  }
  return dots;
}

// The whole judgement with the stricter check: the grid, then the reading.
void BM_WritingJudgement500Dots(benchmark::State& state) {
  set_log_printing(false);
  global() = global_state{};
  TestWorld world(1, false);
  world.engine.define_screen("bench", [](Engine&) {});
  world.engine.start("bench");
  auto* painter = world.engine.create<ai_painter>(0, 0, 0);
  painter->actor_correct = bench_letter;
  painter->ai_strict = true;
  world.step(ai_painter::start_delay);
  const ai_ghost* model = world.engine.first<ai_ghost>();
  for (Vec2 d : dots_along(bench_letter, {model->x - ai_ghost::path_half_box, model->y - ai_ghost::path_half_box}))
    world.engine.create<ai_pen>(d.x, d.y, ai_painter::depth_ink);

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

// The reading alone, as the judge makes it after the grid: the letter's strokes against
// the dots' middles. Along the strokes every sample finds a dot near; scattered over the
// square most samples and dots look through everything before they find nothing.
void read_benchmark(benchmark::State& state, const std::vector<Vec2>& dots) {
  const auto strokes = letter_strokes(bench_letter);
  stroke_reading reading;
  for (auto _ : state) {
    reading = read_strokes(strokes, dots);
    benchmark::DoNotOptimize(reading);
  }
  state.counters["dots"] = static_cast<double>(dots.size());
  state.counters["off"] = reading.off_share();
}

void BM_StrokeReading500DotsAlongTheLetter(benchmark::State& state) { read_benchmark(state, dots_along(bench_letter, {0, 0})); }
BENCHMARK(BM_StrokeReading500DotsAlongTheLetter)->Unit(benchmark::kMicrosecond);

void BM_StrokeReading500DotsOverItsSquare(benchmark::State& state) {
  std::vector<Vec2> dots;
  for (int k = 0; k < ai_painter::max_ink; ++k)  // a 25 x 20 lattice over 100..600
    dots.push_back({100 + 500.0f * static_cast<float>(k % 25) / 24, 100 + 500.0f * static_cast<float>(k / 25) / 19});
  read_benchmark(state, dots);
}
BENCHMARK(BM_StrokeReading500DotsOverItsSquare)->Unit(benchmark::kMicrosecond);

}  // namespace
