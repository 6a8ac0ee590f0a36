// A still screen's frames pass unstepped: when the engine says so, and that timers still
// run on their own frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/headless/test_backend.h"
#include "engine/particles.h"

using namespace engine;

namespace {

// Draws a box that moves only when a timer says so, re-arming its timers at fixed
// intervals, and notes the frame each timer ran on.
struct Ticker : Instance {
  std::vector<std::pair<int, std::int64_t>>* fired = nullptr;
  float box_x = 0;
  void on_create() override {
    set_timer(0, 7);
    set_timer(1, 45);
  }
  void on_timer(int t) override {
    fired->push_back({t, engine().frame()});
    box_x += 10;
    set_timer(t, t == 0 ? 7 : 45);
  }
  void on_draw() override { engine().gfx().rect(box_x, 0, 10, 10, c_white); }
};

struct Restless : Instance {
  int seen = 0;
  void on_update() override { ++seen; }  // counts frames: never at rest
};

struct Settling : Instance {
  bool moving = true;
  void on_update() override {}
  bool at_rest() const override { return !moving; }
};

struct RestTest : ::testing::Test {
  TestWorld world{1, false};
  Engine& eng = world.engine;
  void SetUp() override {
    eng.define_screen("a", [](Engine&) {});
    eng.start("a");
  }
};

TEST_F(RestTest, AStillScreenRestsUntilTheFrameBeforeItsNextTimer) {
  std::vector<std::pair<int, std::int64_t>> fired;
  auto* t = eng.create<Ticker>(0, 0, 0);
  t->fired = &fired;
  t->set_timer(0, 30);
  t->set_timer(1, -1);
  world.step(2);
  EXPECT_EQ(eng.frames_at_rest(), 27);
  eng.pass_frames_at_rest(1000);  // never past the frame before the timer
  EXPECT_EQ(eng.frames_at_rest(), 0);
  world.step();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].second, 30);  // armed before the first frame

  t->set_timer(0, -1);
  world.step(2);
  EXPECT_EQ(eng.frames_at_rest(), Engine::rest_unbounded - 1);  // nothing is due: until an input
}

// A run that skips every frame it may shows the same frames and runs the same timers on
// the same frames as a run that steps every one.
TEST_F(RestTest, SkippedFramesKeepEveryTimerOnItsFrame) {
  TestWorld other{1, false};
  other.engine.define_screen("a", [](Engine&) {});
  other.engine.start("a");
  std::vector<std::pair<int, std::int64_t>> stepped, rested;
  eng.create<Ticker>(0, 0, 0)->fired = &stepped;
  other.engine.create<Ticker>(0, 0, 0)->fired = &rested;
  long steps = 0;
  while (other.engine.frame() < 400) {
    other.engine.pass_frames_at_rest(std::min<std::int64_t>(other.engine.frames_at_rest(), 399 - other.engine.frame()));
    other.step();
    ++steps;
    while (eng.frame() < other.engine.frame()) world.step();
    EXPECT_EQ(other.engine.last_frame(), eng.last_frame()) << eng.frame();
  }
  EXPECT_EQ(stepped, rested);
  EXPECT_LT(steps, 75);  // it did skip: the box moves on two timers, of 7 and 45 frames
}

TEST_F(RestTest, WhatKeepsAScreenAwake) {
  struct Case {
    std::string name;
    std::function<void(TestWorld&)> make;
  };
  const std::vector<Case> cases = {
      {"an update of its own that does not say it rests", [](TestWorld& w) { w.engine.create<Restless>(0, 0, 0); }},
      {"an update still moving", [](TestWorld& w) { w.engine.create<Settling>(0, 0, 0); }},
      {"a finger held down", [](TestWorld& w) { w.press(10, 10); }},
      {"an input waiting", [](TestWorld& w) { w.engine.push_input({InputKind::move, 5, 5}); }},
      {"a sound's gain on its way", [](TestWorld& w) { w.engine.audio().set_gain(0, 0.5f, 1000); }},
      {"particles in flight", [](TestWorld& w) {
         ParticleType type;
         type.life_min = type.life_max = 500;
         w.engine.create<ParticleSystem>(0, 0, 0)->emit(type, 100, 100, 3);
       }},
  };
  for (const Case& c : cases) {
    TestWorld w{1, true};
    w.engine.define_screen("a", [](Engine&) {});
    w.engine.start("a");
    w.step(3);
    ASSERT_GT(w.engine.frames_at_rest(), 0) << "an empty screen rests";
    c.make(w);
    if (c.name != "an input waiting") w.step(2);
    EXPECT_EQ(w.engine.frames_at_rest(), 0) << c.name;
  }
  // Once it settles, it rests.
  auto* settling = eng.create<Settling>(0, 0, 0);
  world.step(2);
  EXPECT_EQ(eng.frames_at_rest(), 0);
  settling->moving = false;
  world.step(1);
  EXPECT_GT(eng.frames_at_rest(), 0);
  // The frame an input was handled in is not one to rest after.
  world.tap(50, 50);
  EXPECT_EQ(eng.frames_at_rest(), 0);
  world.step(1);
  EXPECT_GT(eng.frames_at_rest(), 0);
}

}  // namespace
