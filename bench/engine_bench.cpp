// Frame costs of the engine: logic of a busy screen, the writing judge's probe pass,
// and a full software-rendered frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/headless/test_backend.h"
#include "bench/sdl_session.h"
#include "engine/sdl/sdl_backend.h"

using namespace engine;

namespace {

// Each instance gives every frame some movement, timer and drawing work, and keeps doing so
// without outside input, so later frames cost about the same as early ones.
struct Mover : Instance {
  float vx = 1;
  void on_create() override { shape = Shape::rect(-20, -20, 20, 20); }
  void on_update() override {
    x += vx;
    // The test follows the move, so x overshoots by one step before turning: 1901 flips vx to -1
    // and the next frame lands on 1900, which no longer matches, so it can't flip twice.
    if (x > 1900 || x < 20) vx = -vx;
  }
  // Re-arming the timer that fired keeps timer work in the load for the whole run.
  void on_timer(int t) override { set_timer(t, 30); }
  void on_draw() override { engine().gfx().rect(x - 20, y - 20, 40, 40, rgb(0x3A86FF)); }
};

void BM_LogicFrame1000Instances(benchmark::State& state) {
  TestWorld world(1, false);
  world.engine.define_screen("bench", [](Engine&) {});
  world.engine.start("bench");
  for (int k = 0; k < 1000; ++k) {
    auto* m = world.engine.create<Mover>(static_cast<float>(20 + (k * 37) % 1880), static_cast<float>(20 + (k * 53) % 1040), k % 7);
    // First delays run from 1 to 30 and the re-arm is 30, so about 33 of the 1000 timers are due
    // on any frame instead of all in one burst.
    m->set_timer(k % 12, 1 + k % 30);
  }
  world.engine.push_input({InputKind::move, 500, 500});
  for (auto _ : state) {
    world.engine.step();
    benchmark::DoNotOptimize(world.engine.last_frame().data());
  }
}
BENCHMARK(BM_LogicFrame1000Instances)->Unit(benchmark::kMicrosecond);

// 2,475 probes (a 55 x 45 grid, 15 apart) against 500 ink dots, index built each pass.
void BM_ProbePass(benchmark::State& state) {
  // The fixed seed gives every run the same dots, which keeps timings comparable.
  Random rnd(3);
  std::vector<WorldShape> dots;
  for (int k = 0; k < 500; ++k)
    dots.push_back(WorldShape::place(Shape::circle(12), static_cast<float>(rnd.range(600, 1400)),
                                     static_cast<float>(rnd.range(200, 900)), 1, 1));
  for (auto _ : state) {
    ShapeIndex index(32);
    for (int k = 0; k < 500; ++k) index.add(k, dots[static_cast<std::size_t>(k)]);
    int hits = 0;
    // The result is compared with 0 because key 0 is a valid hit; each comparison adds 1 or 0.
    for (int gx = 0; gx < 55; ++gx)
      for (int gy = 0; gy < 45; ++gy)
        hits += index.first_at(600 + static_cast<float>(gx) * 15, 200 + static_cast<float>(gy) * 15) >= 0;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_ProbePass)->Unit(benchmark::kMicrosecond);

// A full 1920x1080 frame of 20 texts, 30 emoji and 50 rounded rectangles, software
// renderer without a display.
void BM_HeadlessFullFrame(benchmark::State& state) {
  SdlSession sdl;
  Assets assets;
  assets.load(Assets::default_dir());
  SdlBackend backend(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  Gfx gfx(assets);
  FontId font = assets.font("H3");
  SpriteId emoji = assets.sprite("spr_emoji_fox");
  gfx.rect(0, 0, 1920, 1080, rgb(0xF8EDE3));
  // Ten columns by five rows: k = 49 gives x 1705 and y 860, so the last rectangle ends at 1865,
  // 980, inside the canvas.
  for (int k = 0; k < 50; ++k)
    gfx.round_rect(static_cast<float>(40 + (k % 10) * 185), static_cast<float>(60 + (k / 10) * 200), 160, 120, 24,
                   rgb(0xFFFFFF));
  for (int k = 0; k < 30; ++k)
    gfx.sprite(emoji, 0, static_cast<float>(120 + (k % 10) * 185), static_cast<float>(120 + (k / 10) * 300),
               SpriteStyle{0.6f, 0.6f});
  // The appended number makes all twenty strings different, so no two share one rendered text.
  for (int k = 0; k < 20; ++k)
    gfx.text(static_cast<float>(120 + (k % 5) * 370), static_cast<float>(100 + (k / 5) * 250),
             "Žluťoučký kůň " + std::to_string(k), TextStyle{font, HAlign::center, VAlign::middle, rgb(0x001938)});
  // The commands are recorded once, so the loop times rendering alone.
  DrawList list = gfx.take();
  backend.render(list);  // first frame fills the caches
  for (auto _ : state) backend.render(list);
}
BENCHMARK(BM_HeadlessFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// This defines main, so it must stand outside the unnamed namespace.
BENCHMARK_MAIN();
