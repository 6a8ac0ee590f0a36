// A child let loose on the parental gate. Each run opens the gate from a link of the about
// page, as a child who tapped it would, and then taps 30 times, a tap every 6 to 60 frames
// (one to ten taps a second): anywhere on the screen, or only on the keys. A run passes
// when the link opens. Of 10,000 runs of each kind fewer than 1 in 1,000 may pass; an
// adult typing the answer passes first time.
#include <gtest/gtest.h>

#include <random>

#include "about/button_external.h"
#include "about/controller_parental_gate.h"
#include "about/controller_plus.h"
#include "about/parental_gate_button.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;

namespace {

enum class aim { anywhere, keys };

struct RandomTapper {
  GameWorld game;
  std::mt19937 rng;
  explicit RandomTapper(unsigned seed) : rng(seed) { game.go("plus"); }

  int frames(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  float coordinate(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

  // Opens the gate from the first link; false when the page would not open it.
  bool open_gate() {
    Engine& e = game.eng();
    if (e.screen() != "plus" || !e.exists<controller_plus>()) game.go("plus");
    controller_parental_gate::close(e);
    global().parental_gate_open_after = 0;
    game.world.step();
    auto* link = e.first<button_external>();
    e.camera().y = link->y - 540;
    game.world.step();
    game.world.tap(link->x, 540);
    return e.exists<controller_parental_gate>();
  }

  // One run: true when the link opened.
  bool run(aim where) {
    game.world.backend.opened_urls.clear();
    if (!open_gate()) return false;
    const float w = global().display_width, h = global().display_height;
    for (int tap = 0; tap < 30; ++tap) {
      game.world.step(frames(6, 60));
      float x = coordinate(0, w), y = coordinate(0, h);
      if (where == aim::keys) {
        // A key's square, wherever the gate put it (its 120 square, a finger's slack around it).
        const int k = frames(0, 9);
        x = w / 2 - 500 + 250 * static_cast<float>(k % 5) + coordinate(-60, 60);
        y = h / 2 + (k < 5 ? 120 : 270) + coordinate(-60, 60);
      }
      game.world.tap(x, y);
    }
    game.world.step(controller_parental_gate::judge_after + controller_parental_gate::verdict_shown_for + 5);
    return !game.world.backend.opened_urls.empty();
  }

};

// How many of `runs` runs passed; the count is printed, as it is what the gate is worth.
#if defined(__SANITIZE_ADDRESS__)
constexpr int runs = 1000;  // the sanitizers look for memory faults, not for the rate
#else
constexpr int runs = 10000;
#endif

int passes(aim where, unsigned seed) {
  RandomTapper child(seed);
  int passed = 0;
  for (int k = 0; k < runs; ++k) passed += child.run(where);
  std::printf("parental gate: %d of %d runs of 30 random taps %s opened the link\n", passed, runs,
              where == aim::keys ? "on the keys" : "anywhere");
  return passed;
}

TEST(ParentalGateTapper, FewerThanOneRunInAThousandOfThirtyTapsAnywhereOpensTheLink) {
  EXPECT_LT(passes(aim::anywhere, 1) * 1000, runs);
}

TEST(ParentalGateTapper, FewerThanOneRunInAThousandOfThirtyTapsOnTheKeysOpensTheLink) {
  EXPECT_LT(passes(aim::keys, 2) * 1000, runs);
}

TEST(ParentalGateTapper, AnAdultTypingTheAnswerPassesFirstTime) {
  RandomTapper adult(3);
  for (int k = 0; k < 20; ++k) {
    adult.game.world.backend.opened_urls.clear();
    ASSERT_TRUE(adult.open_gate());
    const std::string answer = std::to_string(adult.game.eng().first<controller_parental_gate>()->pgw_number_final);
    for (char d : answer) {
      for (auto* key : adult.game.eng().each<parental_gate_button>())
        if (key->gw_button == d - '0') adult.game.world.tap(key->x, key->y);
      adult.game.world.step(adult.frames(8, 30));
    }
    adult.game.world.step(controller_parental_gate::judge_after + controller_parental_gate::verdict_shown_for + 5);
    EXPECT_EQ(adult.game.world.backend.opened_urls.size(), 1u) << answer;
  }
}

}  // namespace
