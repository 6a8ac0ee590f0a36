// Whole frames of the heavy screens on the software renderer without a display: the
// game's update and draw plus the rendering of what was drawn. Each screen is measured
// as a window draws it (only what changed, "tracked") and drawn whole (as with
// VRINDLA_DAMAGE=0, or the frame after a screen change): a frame must fit in 16.7 ms
// with room for the window's own copy, and the tracked frame of the heaviest screen in
// 4 ms, with no frame of the boats or a page turn over 4 ms ("max_ms", the slowest
// frame measured). "cache_MiB" is what the backend's caches hold on that screen.
//
// A new heavy screen is one row of heavy_screens(); every exercise that can be played is
// also measured as its task stands five seconds in. A row may instead replay a recorded
// play (tests/scripts/), measuring every frame from its first check of a screen on: the
// frames of a play are the same whatever the machine, so its slowest are always among
// them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/sdl_session.h"
#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "game/screens.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/sdl/sdl_backend.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_pen.h"
#include "tests/support/exercises.h"

using namespace engine;

namespace {

struct HeavyScreen {
  std::string name;
  int exercise = 0;            // 0: `screen` instead
  std::string screen;          // a screen opened from the menu
  int settle_frames = 200;     // before `prepare`
  std::function<void()> select = [] {};  // the globals its list would have written
  std::function<void(Engine&)> prepare = [](Engine&) {};
  // What happens in one measured frame before it is stepped (input, new ink); `k` counts
  // the frames measured.
  std::function<void(Engine&, long k)> each_frame = [](Engine&, long) {};
  std::string play;            // a recorded play (under tests/scripts/) instead of all above
  std::string measured_from;   // the play's screen whose check starts the measured frames
  long play_frames = 0;        // how many of its frames are measured (filled in on registering)
  // The game's random seed (0: none fixed). A writing task's letter is drawn at random,
  // and with it how long its demonstration runs and where its trail goes.
  unsigned seed = 0;
};

// The recorded play's frames, one entry a frame: the input pushed before it, if any.
// Frames before the check of `from` (a line `expect-screen from`) go in `before`.
struct PlayFrames {
  std::vector<std::optional<InputEvent>> before, measured;
};

PlayFrames play_frames(const HeavyScreen& s) {
  PlayFrames out;
  Script script = load_script(std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + s.play);
  bool measuring = false;
  for (const ScriptOp& op : script.ops) {
    if (op.kind == ScriptOp::Kind::expect_screen && op.text == s.measured_from) measuring = true;
    if (op.kind != ScriptOp::Kind::frame) continue;
    for (int k = 0; k < op.frames; ++k) (measuring ? out.measured : out.before).push_back(op.event_at(k));
  }
  return out;
}

HeavyScreen recorded(std::string name, std::string play, std::string measured_from) {
  HeavyScreen s;
  s.name = std::move(name), s.play = std::move(play), s.measured_from = std::move(measured_from);
  s.settle_frames = 0;
  return s;
}

// The writing screen with `dots` dots of ink along a ring around the model, and one more
// laid every frame as a tracing finger would; every 200 frames the new ones are wiped
// (outside the measured time) so the count stays near `dots`.
HeavyScreen writing_with(int dots) {
  HeavyScreen s;
  s.name = "writing_" + std::to_string(dots) + "_dots";
  s.exercise = 5;
  s.seed = 1;
  auto dot_at = [](Engine& e, int k) {
    const ai_ghost* model = e.first<ai_ghost>();
    float t = static_cast<float>(k) * 0.0131f, r = 150 + static_cast<float>(k % 7) * 20;
    float cx = model ? model->x : 960, cy = model ? model->y : 540;
    e.create<ai_pen>(cx + r * std::cos(t), cy + r * std::sin(t), ai_painter::depth_ink);
  };
  s.prepare = [dots, dot_at](Engine& e) {
    for (int k = 0; k < dots; ++k) dot_at(e, k);
  };
  s.each_frame = [dots, dot_at](Engine& e, long k) { dot_at(e, dots + static_cast<int>(k % 200)); };
  return s;
}

HeavyScreen row(std::string name, int exercise, std::string screen, int settle_frames = 200) {
  HeavyScreen s;
  s.name = std::move(name), s.exercise = exercise, s.screen = std::move(screen), s.settle_frames = settle_frames;
  return s;
}

std::vector<HeavyScreen> heavy_screens() {
  std::vector<HeavyScreen> rows;
  // Seeded, so every run sees the same balloons rise (which letters, where, how many at once).
  rows.emplace_back(row("balloons_rising", 6, "", 800)).seed = 1;
  rows.push_back(writing_with(500));
  rows.push_back(writing_with(2000));
  rows.push_back(row("menu", 0, "menu"));
  // The list dragged to and fro as a finger scrolls it.
  HeavyScreen& list = rows.emplace_back(row("list_scrolling", 0, "procvicovani_seznam"));
  list.each_frame = [](Engine& e, long k) {
    long phase = k % 120;
    float x = 1400 - static_cast<float>(phase < 60 ? phase : 120 - phase) * 12;
    if (phase == 0) e.push_input({InputKind::press, x, 600});
    else if (phase == 119) e.push_input({InputKind::release, x, 600});
    else e.push_input({InputKind::move, x, 600});
  };
  // The list and the record book left alone: their drift moves them a unit every third
  // frame.
  rows.push_back(row("list_drifting", 0, "procvicovani_seznam"));
  rows.push_back(row("book_drifting", 0, "procvicovani_seznam_zakovska"));
  // A story's first page, as its library tile and settings screen open it.
  HeavyScreen& reader = rows.emplace_back(row("reader_page", 0, "procvicovani_ctenar"));
  reader.select = [] {
    global().exercise_select_id = 102;
    global().setup_mode = 1;
  };
  // The same story's pages turned to and fro, one turn every 1.5 s as a reading child
  // might: the letters fade out and the next page's fade in over the page.
  auto story = reader.select;  // taken before the next row: a growing vector moves its rows
  HeavyScreen& turning = rows.emplace_back(row("reader_turning", 0, "procvicovani_ctenar"));
  turning.select = story;
  turning.each_frame = [](Engine& e, long k) {
    const global_state& g = global();
    float x = g.display_width - (k % 180 < 90 ? 240.0f : 800.0f);  // next page, then the previous one
    if (k % 90 == 0) e.push_input({InputKind::press, x, 100});
    else if (k % 90 == 1) e.push_input({InputKind::release, x, 100});
  };
  // The tournament's second round, its boats bobbing past the countdown.
  HeavyScreen& boats = rows.emplace_back(row("boats", 0, "fighter_fight", 600));
  boats.select = [] {
    global().exercise_select_id_fight = 0;
    global().exercise_select_id = 1001;
    global().stars_f.assign(11, 0);
    for (int k = 0; k < 3; ++k) global().stars_f[static_cast<std::size_t>(k)] = 1;
  };
  // The memory game's cards are measured with every exercise below.
  // The balloons as a child plays them: five tasks, a balloon missed, the result panel.
  rows.push_back(recorded("balloons_play", "balloons_16x9.script", "procvicovani_playroom"));
  // Writing as a child writes: each letter's demonstration (the pen and its fading
  // trail), five letters traced, the result panel.
  rows.push_back(recorded("writing_play", "writing_16x9.script", "procvicovani_playroom"));
  return rows;
}

void frames_of(benchmark::State& state, const HeavyScreen& screen, bool tracked) {
  set_log_printing(false);
  SdlSession sdl;
  Assets assets;
  assets.load(Assets::default_dir());
  SdlBackend backend(assets, SdlBackend::Mode::offscreen, Size{1920, 1080}, false);
  backend.set_damage_tracking(tracked);
  Engine engine(assets, backend, backend, 1);
  if (!screen.play.empty()) engine.fix_seed(1);  // as the play was recorded (--seed 1)
  else if (screen.seed != 0) engine.fix_seed(screen.seed);
  global() = global_state{};
  engine.set_background(rgb(0xF8EDE3));  // as the game has it: the lists scroll over it
  register_screens(engine);
  engine.create<controller_MAIN>(0, 0, 0);
  engine.start("intro");
  const PlayFrames play = screen.play.empty() ? PlayFrames{} : play_frames(screen);
  auto play_frame = [&](const std::optional<InputEvent>& event) {
    if (event) engine.push_input(*event);
    backend.render(engine.step());
  };
  if (!screen.play.empty()) {
    for (const auto& event : play.before) play_frame(event);
  } else if (screen.exercise > 0) {
    test_support::select_exercise(screen.exercise);
    global().param_hnt = 1;
    engine.goto_screen("procvicovani_playroom");
  } else {
    screen.select();
    engine.goto_screen(screen.screen);
  }
  for (int k = 0; k < screen.settle_frames; ++k) backend.render(engine.step());
  screen.prepare(engine);
  if (screen.play.empty())
    for (int k = 0; k < 30; ++k) backend.render(engine.step());  // caches filled
  long k = 0;
  double damaged = 0, slowest = 0, over_4ms = 0;
  long slowest_at = 0;
  const long variants_before = backend.variants_made, scrolled_before = backend.scrolled_frames;
  // VRINDLA_FRAME_LOG=1 prints each frame over 4 ms: the game's part and the rendering's,
  // and the rectangles drawn again.
  const bool frame_log = std::getenv("VRINDLA_FRAME_LOG") != nullptr;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!screen.play.empty()) {
      const auto& event = play.measured[static_cast<std::size_t>(k) % play.measured.size()];
      if (event) engine.push_input(*event);
    } else {
      screen.each_frame(engine, k);
    }
    const DrawList& list = engine.step();
    const auto stepped = std::chrono::steady_clock::now();
    backend.render(list);
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    if (ms > slowest) slowest = ms, slowest_at = k;
    if (ms > 4) ++over_4ms;
    if (frame_log && ms > 4) {
      std::fprintf(stderr, "%s frame %ld: %.2f ms, update %.2f, render %.2f, %zu commands\n", screen.name.c_str(), k, ms,
                   std::chrono::duration<double, std::milli>(stepped - start).count(),
                   std::chrono::duration<double, std::milli>(end - stepped).count(), list.size());
      for (const PixelRect& r : backend.last_damage()) std::fprintf(stderr, "  drawn again: %d,%d %dx%d\n", r.x, r.y, r.w, r.h);
    }
    for (const PixelRect& r : backend.last_damage()) damaged += static_cast<double>(r.area());
    if (++k % 200 == 0 && screen.exercise == 5) {
      state.PauseTiming();
      auto pens = engine.each<ai_pen>();
      for (std::size_t n = pens.size() > 200 ? pens.size() - 200 : 0; n < pens.size(); ++n) pens[n]->destroy();
      backend.render(engine.step());
      state.ResumeTiming();
    }
  }
  // The share of the canvas drawn again, on average.
  state.counters["drawn_pct"] = k > 0 ? damaged / static_cast<double>(k) / (1920.0 * 1080.0) * 100 : 0;
  state.counters["cache_MiB"] = static_cast<double>(backend.cached_bytes()) / (1024.0 * 1024.0);
  // The slowest frame and how many took over 4 ms, the pictures copied anew while measured (a list that only moves
  // copies none) and the share of frames drawn by moving a scrolled list's pixels.
  state.counters["max_ms"] = slowest;
  // In a play, which of its measured frames that was (counted from 0).
  if (!screen.play.empty()) state.counters["max_at"] = static_cast<double>(slowest_at);
  state.counters["over_4ms"] = over_4ms;
  state.counters["variants_made"] = static_cast<double>(backend.variants_made - variants_before);
  const double scrolled = static_cast<double>(backend.scrolled_frames - scrolled_before);
  state.counters["scrolled_pct"] = k > 0 ? scrolled / static_cast<double>(k) * 100 : 0;
  if (screen.exercise == 5) state.counters["dots"] = engine.count<ai_pen>();
  set_log_printing(true);
}

const bool heavy_screens_registered = [] {
  for (HeavyScreen s : heavy_screens()) {
    // A play is measured once through, each of its frames once.
    if (!s.play.empty()) s.play_frames = static_cast<long>(play_frames(s).measured.size());
    for (bool tracked : {true, false}) {
      auto* b = benchmark::RegisterBenchmark(("BM_HeavyScreen/" + s.name + (tracked ? "/tracked" : "/whole")).c_str(),
                                             [s, tracked](benchmark::State& state) { frames_of(state, s, tracked); });
      b->Unit(benchmark::kMillisecond);
      if (s.play_frames > 0) b->Iterations(s.play_frames);
    }
  }
  return true;
}();

// Every exercise with a controller, five seconds into its first task.
const bool every_exercise_registered = [] {
  for (int id : test_support::playable_exercises()) {
    HeavyScreen s = row(test_support::exercise_label(id), id, "", 500);
    benchmark::RegisterBenchmark(("BM_ExerciseScreen/" + s.name).c_str(),
                                 [s](benchmark::State& state) { frames_of(state, s, true); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
