// The word finder and the whole-list check, on the shipped list and on a list of
// 100,000 generated words.
#include <benchmark/benchmark.h>

#include "core/global_state.h"
#include "engine/headless/test_backend.h"
#include "engine/log.h"
#include "language/speller.h"

using namespace engine;

namespace {

struct Lists {
  std::vector<std::string> shipped, generated;
  Lists() {
    Assets assets;
    assets.load(Assets::default_dir());
    if (auto lines = assets.read_lines("spell.dll"))
      for (auto& l : *lines)
        if (l != "END") shipped.push_back(l);
    Random rnd(9);
    const char* letters[] = {"a", "b", "c", "d", "e", "i", "k", "l", "m", "n", "o", "p", "r", "s", "t", "u", "v", "z", "á", "č", "ř", "ž"};
    for (int k = 0; k < 100000; ++k) {
      std::string w;
      int n = rnd.range(3, 9);
      for (int i = 0; i < n; ++i) w += letters[rnd.range(0, 21)];
      generated.push_back(w);
    }
  }
};

const Lists& lists() {
  static Lists l;
  return l;
}

void use(const std::vector<std::string>& words, const std::string& excluded) {
  global() = global_state{};
  global().words = words;
  global().words_count = static_cast<int>(words.size());
  global().letters_excluded = excluded;
  global().param_vp = 0;
}

void BM_FindWord(benchmark::State& state, bool generated) {
  use(generated ? lists().generated : lists().shipped, "QWXYZ");
  TestWorld world(1, false);
  set_log_printing(false);  // the finder writes a line for every word it looks at
  for (auto _ : state) benchmark::DoNotOptimize(speller_find_word(world.engine, global(), 4, 1, 0));
  set_log_printing(true);
}
BENCHMARK_CAPTURE(BM_FindWord, shipped, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindWord, generated_100k, true)->Unit(benchmark::kMicrosecond);

// A hard letter set: few words fit, so the check scans far into the list.
void BM_WholeListCheck(benchmark::State& state, bool generated) {
  use(generated ? lists().generated : lists().shipped, "ABCDEFGHIJKLMNOPRSTUVWXY");
  set_log_printing(false);
  for (auto _ : state) benchmark::DoNotOptimize(check_poscomb(global(), true, "", true));
  set_log_printing(true);
}
BENCHMARK_CAPTURE(BM_WholeListCheck, shipped, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeListCheck, generated_100k, true)->Unit(benchmark::kMillisecond);

}  // namespace
