// The save file with the letter record after 100,000 random answers: writing it, and
// loading it as the game does 10 frames after start (read, seal checked, every key
// applied). The aim is a load well under 50 ms; the file's size is reported alongside.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/global_state.h"
#include "core/save_file.h"
#include "engine/headless/test_backend.h"
#include "engine/log.h"
#include "engine/random.h"

using namespace engine;

namespace {

struct SavedRecord {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "vrindla_letter_record_bench";
  SavedRecord() {
    std::filesystem::create_directories(dir);
    global() = global_state{};
    Random random(7);
    const auto& all = letter_record::alphabet();
    auto any = [&] { return all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size()) - 1))]; };
    for (int k = 0; k < 100000; ++k) {
      const int day = 20000 + k / 300;
      switch (random.range(0, 3)) {
        case 0: global().pismena.met(any(), day); break;
        case 1: global().pismena.traced(any(), random.range(0, 1) == 1, day); break;
        case 2: global().pismena.recognised(any(), day); break;
        default: global().pismena.confused(any(), any(), day); break;
      }
    }
  }
  ~SavedRecord() { std::filesystem::remove_all(dir); }
};

void BM_SaveAfter100000Answers(benchmark::State& state) {
  set_log_printing(false);
  SavedRecord saved;
  TestWorld world(1, false);
  world.engine.set_data_dir(saved.dir.string());
  for (auto _ : state) save(world.engine);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(saved.dir / save_file_name));
  set_log_printing(true);
}
BENCHMARK(BM_SaveAfter100000Answers)->Unit(benchmark::kMillisecond);

void BM_LoadAfter100000Answers(benchmark::State& state) {
  set_log_printing(false);
  SavedRecord saved;
  TestWorld world(1, false);
  world.engine.set_data_dir(saved.dir.string());
  save(world.engine);
  for (auto _ : state) {
    load(world.engine);
    benchmark::DoNotOptimize(global().pismena);
  }
  state.counters["letters"] = static_cast<double>(global().pismena.letters().size());
  set_log_printing(true);
}
BENCHMARK(BM_LoadAfter100000Answers)->Unit(benchmark::kMillisecond);

}  // namespace
