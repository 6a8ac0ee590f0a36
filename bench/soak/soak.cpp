// A long soak of the whole game on the test backend: a random tapper, scribbler and Back
// presser visits every screen in turn for a fixed number of frames, and the frame rate
// and the resident memory are printed at the start, along the way and at the end. The
// memory must stay flat: anything that grows with play shows here long before a child
// plays long enough to notice.
//
//   build/vrindla_soak [--frames N] [--seed S]     (default 1000000 frames, seed 1)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/global_state.h"
#include "engine/log.h"
#include "engine/random.h"
#include "tests/support/game_world.h"
#include "tests/support/scribble.h"

using namespace engine;
using test_support::GameWorld;

namespace {

constexpr std::int64_t frames_per_visit = 5000;

double rss_mib() {
  std::ifstream statm("/proc/self/statm");
  long pages_total = 0, pages_resident = 0;
  statm >> pages_total >> pages_resident;
  return static_cast<double>(pages_resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The selection a screen reads when the list before it would have written one.
void select_for(const std::string& screen, Random& hand) {
  global_state& g = global();
  if (screen == "procvicovani_playroom" || screen == "procvicovani_nastaveni") {
    static const std::vector<int> exercises = test_support::playable_exercises();
    test_support::select_exercise(exercises[static_cast<std::size_t>(hand.range(0, static_cast<int>(exercises.size()) - 1))]);
    g.stars.assign(5, 0);
  }
}

// One gesture of a small child, then a pause.
void gesture(GameWorld& game, Random& hand) {
  const auto w = static_cast<float>(global().display_width), h = static_cast<float>(global().display_height);
  float x = static_cast<float>(hand.real(0, w)), y = static_cast<float>(hand.real(0, h));
  switch (hand.range(0, 9)) {
    case 0:
      if (hand.range(0, 9) == 0) game.world.back();
      break;
    case 1:
    case 2:
    case 3:
      test_support::scribble(game.world, hand, x, y, w, h);
      break;
    default:
      game.world.tap(x, y);
      break;
  }
  game.world.step(hand.range(0, 40));
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t frames = 1'000'000;
  std::uint64_t seed = 1;
  for (int k = 1; k + 1 < argc; k += 2) {
    if (std::strcmp(argv[k], "--frames") == 0) frames = std::atoll(argv[k + 1]);
    else if (std::strcmp(argv[k], "--seed") == 0) seed = std::strtoull(argv[k + 1], nullptr, 10);
  }
  set_log_printing(false);
  GameWorld game;
  Random hand(seed);
  std::vector<std::string> screens = game.eng().screen_names();
  game.world.step(200);  // past the intro and the load

  const double rss_start = rss_mib();
  std::printf("soak: %lld frames over %zu screens, seed %llu; RSS at the start %.1f MiB\n",
              static_cast<long long>(frames), screens.size(), static_cast<unsigned long long>(seed), rss_start);
  const auto start = std::chrono::steady_clock::now();
  const std::int64_t first = game.eng().frame();
  std::int64_t next_report = first + frames / 10;
  std::size_t visit = 0;
  while (game.eng().frame() - first < frames) {
    const std::string& screen = screens[visit++ % screens.size()];
    select_for(screen, hand);
    game.go(screen);
    const std::int64_t leave = game.eng().frame() + frames_per_visit;
    while (game.eng().frame() < leave && game.eng().frame() - first < frames) {
      gesture(game, hand);
      game.world.backend.message_boxes.clear();  // the test backend's own records, not the game's
      game.world.backend.opened_urls.clear();
    }
    if (game.eng().frame() >= next_report) {
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("soak: %lld frames, %.0f frames/s, RSS %.1f MiB\n", static_cast<long long>(game.eng().frame() - first),
                  static_cast<double>(game.eng().frame() - first) / s, rss_mib());
      std::fflush(stdout);
      next_report += frames / 10;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double rss_end = rss_mib();
  std::printf("soak: done, %lld frames in %.1f s, %.0f frames/s; RSS %.1f MiB at the start, %.1f MiB at the end (%+.1f MiB)\n",
              static_cast<long long>(game.eng().frame() - first), seconds,
              static_cast<double>(game.eng().frame() - first) / seconds, rss_start, rss_end, rss_end - rss_start);
  return 0;
}
