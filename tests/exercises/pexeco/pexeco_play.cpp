// "Písmenkové pexeso" played the way a child plays it, one miss first, from the main
// menu to the result panel and back: its solver for the play-through table
// (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_pexeco(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(10);
  Engine& e = r.eng();
  InstanceId previous = 0;
  auto judged = [&] {
    return r.wait_until([&] {
      auto* c = e.first<controller_pexeco>();
      return c->timer_left(controller_pexeco::timer_judge) < 0 && c->timer_left(controller_pexeco::timer_turn_back) < 0;
    });
  };
  for (int t = 0; t < 5; ++t) {
    await_task<controller_pexeco>(r, previous, 20);
    if (t == 0) {
      r.shot("memory/task_0");
      // A miss: two different letters, seen up, then turned back.
      auto cards = e.each<pexeso>();
      auto* a = cards[0];
      auto* b = *std::ranges::find_if(cards, [&](auto* c) { return c->pexeso_id != a->pexeso_id; });
      r.tap({a->x, a->y});
      r.wait(30);
      r.tap({b->x, b->y});
      r.wait(40);
      r.shot("memory/two_up");
      ASSERT_TRUE(judged());
      r.wait(15);
    }
    while (e.exists<pexeso>()) {
      auto cards = e.each<pexeso>();
      auto* a = cards[0];
      auto* b = *std::ranges::find_if(cards, [&](auto* c) { return c != a && c->pexeso_id == a->pexeso_id; });
      r.tap({a->x, a->y});
      r.wait(30);
      r.tap({b->x, b->y});
      ASSERT_TRUE(judged());
      r.wait(15);
      if (t == 0 && e.count<pexeso>() == 10) r.shot("memory/four_pairs_found");
    }
    r.shot("memory/task_" + std::to_string(t) + "_cleared");
    r.finish_task();
  }
  r.leave_result_panel("memory/panel");
}
