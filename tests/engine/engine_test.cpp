// The engine's frame semantics: timers, frame order, screens, kinds and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/test_backend.h"

using namespace engine;

namespace {

// Every callback appends "<tag>:<event>" to a shared journal.
std::vector<std::string> journal;

// Creation notes land in the journal during create itself, so tests that compare whole journals
// clear it after building their instances.
struct Recorder : Instance {
  std::string tag;
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  void note(const std::string& what) { journal.push_back(tag + ":" + what); }
  void on_create() override { note("create"); }
  void on_update() override { note("update"); }
  void on_late_update() override { note("late"); }
  void on_draw() override { note("draw"); }
  void on_end_draw() override { note("end"); }
  void on_destroy() override { note("destroy"); }
  void on_timer(int t) override { note("timer" + std::to_string(t)); }
  void on_screen_start() override { note("screen_start"); }
};

struct Parent : Instance {};
struct Child : Parent {};
struct Grandchild : Child {};
struct Other : Instance {};

// gtest builds a new fixture for each test, so world and engine start fresh, but the journal is a
// global and has to be cleared by hand. eng refers into world and must stay declared after it.
struct EngineTest : ::testing::Test {
  TestWorld world{1, false};
  Engine& eng = world.engine;
  void SetUp() override {
    journal.clear();
    eng.define_screen("a", [](Engine&) {});
    eng.define_screen("b", [](Engine&) {});
    eng.start("a");
  }
};

TEST_F(EngineTest, TimerRunsExactlyKFramesLaterAndOnlyOnce) {
  auto* r = eng.create<Recorder>(0, 0, 0, "t");
  std::int64_t armed_at = eng.frame();
  r->set_timer(3, 5);
  std::vector<std::int64_t> fired;
  for (int k = 0; k < 12; ++k) {
    // Emptied before each step, so a hit found below belongs to the frame just run.
    journal.clear();
    world.step();
    for (auto& line : journal)
      if (line == "t:timer3") fired.push_back(eng.frame());
  }
  ASSERT_EQ(fired.size(), 1u);
  // Armed between steps at frame f, a timer of 5 runs in the step that brings frame() to f + 5.
  // The other seven of the twelve steps would expose a second run.
  EXPECT_EQ(fired[0], armed_at + 5);
  EXPECT_EQ(r->timer_left(3), -1);
}

// Logs the frame number of each timer run. With rearm above zero the callback sets the same timer
// again, which makes it periodic; zero leaves it a one-shot.
struct Periodic : Instance {
  std::vector<std::int64_t> runs;
  int rearm = 0;
  void on_timer(int t) override {
    runs.push_back(engine().frame());
    if (rearm > 0) set_timer(t, rearm);
  }
};

TEST_F(EngineTest, TimerRearmingReplacesAndSelfRearmIsPeriodic) {
  auto* p = eng.create<Periodic>(0, 0, 0);
  std::int64_t f0 = eng.frame();
  p->set_timer(0, 10);
  world.step(2);
  p->set_timer(0, 3);  // replaces the remaining 8
  world.step(20);
  ASSERT_EQ(p->runs.size(), 1u);
  // Had the first countdown survived, a second run would show at f0 + 10, well within the 22
  // frames stepped.
  EXPECT_EQ(p->runs[0], f0 + 2 + 3);

  p->runs.clear();
  p->rearm = 4;
  std::int64_t f1 = eng.frame();
  p->set_timer(1, 1);
  world.step(13);
  // The first run comes 1 frame after arming, and each callback then adds 4: 1, 5, 9, 13. Thirteen
  // steps end exactly on the fourth run.
  EXPECT_EQ(p->runs, (std::vector<std::int64_t>{f1 + 1, f1 + 5, f1 + 9, f1 + 13}));

  p->rearm = 0;
  // The run at f1 + 13 already set the timer again for f1 + 17. Clearing rearm doesn't cancel that
  // pending run; setting the timer to 0 does, and the ten steps go past the frame where it was
  // due.
  p->set_timer(1, 0);  // disarms
  world.step(10);
  EXPECT_EQ(p->runs.size(), 4u);
}

// Sets a timer on another instance from inside the timer phase. target must be assigned before the
// first timer runs, as it is used unchecked.
struct Arms : Instance {
  Instance* target = nullptr;
  void on_timer(int) override { target->set_timer(11, 1); }
};

TEST_F(EngineTest, AnotherInstanceArmsATimerAndItNeverFiresInTheSameFrame) {
  // The armer is created after the target, so within the timer phase it runs later:
  // the armed timer must still wait a whole frame.
  auto* target = eng.create<Periodic>(0, 0, 0);
  auto* armer = eng.create<Arms>(0, 0, 0);
  armer->target = target;
  armer->set_timer(0, 1);
  world.step();
  // The frame in which armer's callback ran. The target's timer of 1 counts from here, so it is
  // due at armed_in + 1.
  std::int64_t armed_in = eng.frame();
  EXPECT_TRUE(target->runs.empty());
  world.step();
  ASSERT_EQ(target->runs.size(), 1u);
  EXPECT_EQ(target->runs[0], armed_in + 1);
}

TEST_F(EngineTest, TimersDieWithTheirInstance) {
  auto* r = eng.create<Recorder>(0, 0, 0, "gone");
  r->set_timer(2, 2);
  // Destroyed with the timer still two frames away. The journal is cleared afterwards to drop the
  // notes made so far, and five steps pass the frame where the timer was due.
  r->destroy();
  journal.clear();
  world.step(5);
  for (auto& line : journal) EXPECT_EQ(line.find("gone:"), std::string::npos) << line;
}

struct Ordered : Recorder {
  using Recorder::Recorder;
  void on_press() override { note("press"); }
  void on_press_anywhere() override { note("press_any"); }
  void on_release() override { note("release"); }
  void on_release_anywhere() override { note("release_any"); }
  void on_tap() override { note("tap"); }
};

// One frame with every phase in it. a is both created first and deeper (5 against -5), so it comes
// first in each phase. The press at 0,0 lies in a's rectangle, so b, placed at 100,100, hears only
// the press-anywhere callback.
TEST_F(EngineTest, FrameOrderTimersInputUpdateLateDrawEndDraw) {
  auto* a = eng.create<Ordered>(0, 0, 5, "a");
  a->shape = Shape::rect(-10, -10, 10, 10);
  auto* b = eng.create<Ordered>(100, 100, -5, "b");
  b->end_draw_last = true;
  a->set_timer(0, 1);
  // Pushed input waits for the next step, where it is handled after the timers and before the
  // updates.
  eng.push_input({InputKind::press, 0, 0});
  journal.clear();
  world.step();
  std::vector<std::string> expected = {"a:timer0", "a:press",  "a:press_any", "b:press_any", "a:update", "b:update",
                                       "a:late",   "b:late",   "a:draw",      "b:draw",      "a:end",    "b:end"};
  EXPECT_EQ(journal, expected);
}

// In x, L covers 50 to 150 and R covers 250 to 350. The journal is read straight after
// world.release with no step between, so that call has run the callbacks by the time it returns.
TEST_F(EngineTest, ReleaseOnInstanceComesBeforeReleaseAnywhereAndTapNeedsSameInstance) {
  auto* left = eng.create<Ordered>(100, 100, 0, "L");
  left->shape = Shape::rect(-50, -50, 50, 50);
  auto* right = eng.create<Ordered>(300, 100, 0, "R");
  right->shape = Shape::rect(-50, -50, 50, 50);

  world.press(100, 100);
  journal.clear();
  // Ten units from the press but still on L, so a small slide keeps the tap.
  world.release(110, 100);
  EXPECT_EQ(journal[0], "L:release");
  EXPECT_EQ(journal[1], "L:tap");
  EXPECT_EQ(journal[2], "L:release_any");
  EXPECT_EQ(journal[3], "R:release_any");

  // Press on one, release on another: releases there, but no tap anywhere.
  world.press(100, 100);
  journal.clear();
  world.release(300, 100);
  EXPECT_EQ(journal[0], "R:release");
  for (auto& line : journal) EXPECT_EQ(line.find(":tap"), std::string::npos) << line;

  // A press that wandered off and came back is not a tap.
  world.press(100, 100);
  world.move(400, 400);
  journal.clear();
  world.release(100, 100);
  EXPECT_EQ(journal[0], "L:release");
  // A tap would be noted between release and release-anywhere, so finding release-anywhere at
  // index 1 shows there was none.
  EXPECT_EQ(journal[1], "L:release_any");
}

struct Hover : Instance {
  int enters = 0, leaves = 0, holds = 0, holds_any = 0;
  void on_pointer_enter() override { ++enters; }
  void on_pointer_leave() override { ++leaves; }
  void on_hold() override { ++holds; }
  void on_hold_anywhere() override { ++holds_any; }
};

TEST_F(EngineTest, EnterLeaveAndHoldFollowThePointerInRoomCoordinates) {
  auto* h = eng.create<Hover>(500, 500, 0);
  h->shape = Shape::circle(40);
  world.move(10, 10);
  EXPECT_EQ(h->enters, 0);
  world.move(500, 500);
  EXPECT_EQ(h->enters, 1);
  world.press(500, 500);
  world.step(2);
  // The frame of the press counts as a hold too: 1 + 2 steps = 3.
  EXPECT_EQ(h->holds, 3);
  EXPECT_EQ(h->holds_any, 3);
  // The camera scrolls the room under a still finger: the pointer leaves the instance.
  eng.camera().x = 200;
  // The finger stays at 500 on the canvas, but with the camera at 200 its room x is 700. That is
  // 200 from the circle's centre, beyond the radius of 40, so this frame adds to holds_any and not
  // to holds.
  world.step();
  EXPECT_EQ(h->leaves, 1);
  EXPECT_EQ(eng.pointer().room_x, 700);
  EXPECT_EQ(h->holds, 3);
  EXPECT_EQ(h->holds_any, 4);
  world.release(500, 500);
  world.step(3);
  // Neither the release frame nor the three after it count as holds.
  EXPECT_EQ(h->holds_any, 4);
}

// Larger depths are drawn first and so end up behind: 10, then 0, then -100. Equal depths keep
// creation order, and an invisible instance gets no on_draw.
TEST_F(EngineTest, DrawOrderFollowsDepthThenCreation) {
  eng.create<Recorder>(0, 0, 10, "back");
  eng.create<Recorder>(0, 0, -100, "front");
  eng.create<Recorder>(0, 0, 0, "mid1");
  eng.create<Recorder>(0, 0, 0, "mid2");
  auto* hidden = eng.create<Recorder>(0, 0, 0, "hidden");
  hidden->visible = false;
  journal.clear();
  world.step();
  std::vector<std::string> draws;
  for (auto& line : journal)
    if (line.ends_with(":draw")) draws.push_back(line);
  EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "mid1:draw", "mid2:draw", "front:draw"}));
}

// The order is kept between frames, so it must follow a depth that changed and
// instances that came and went since.
TEST_F(EngineTest, DrawOrderFollowsChangedDepthsAndNewAndRemovedInstances) {
  auto* a = eng.create<Recorder>(0, 0, 10, "a");
  auto* b = eng.create<Recorder>(0, 0, 5, "b");
  // Each call runs one whole frame and returns the tags in drawing order; the 5 cut off is the
  // length of ":draw".
  auto draws = [&] {
    journal.clear();
    world.step();
    std::vector<std::string> out;
    for (auto& line : journal)
      if (line.ends_with(":draw")) out.push_back(line.substr(0, line.size() - 5));
    return out;
  };
  EXPECT_EQ(draws(), (std::vector<std::string>{"a", "b"}));
  a->depth = 0;
  EXPECT_EQ(draws(), (std::vector<std::string>{"b", "a"}));
  // Created last but with depth 7, so it must be sorted in ahead of b at 5 rather than appended.
  eng.create<Recorder>(0, 0, 7, "c");
  EXPECT_EQ(draws(), (std::vector<std::string>{"c", "b", "a"}));
  b->destroy();
  EXPECT_EQ(draws(), (std::vector<std::string>{"c", "a"}));
  // Asked again with nothing changed, to show that the order left by the removal holds in the
  // following frame.
  EXPECT_EQ(draws(), (std::vector<std::string>{"c", "a"}));
}

// Creates another instance from within its own on_create. Its own note is written first, so
// "menu:create" precedes "menu-item:create". The item is a plain Recorder, so the nesting stops
// there.
struct Controller : Recorder {
  using Recorder::Recorder;
  void on_create() override {
    Recorder::on_create();
    engine().create<Recorder>(0, 0, 0, tag + "-item");
  }
};

TEST_F(EngineTest, ScreenSwitchAndRestartHappenAtTheEndOfTheFrameKeepingPersistentInstances) {
  eng.define_screen("menu", [](Engine& e) { e.create<Controller>(0, 0, 0, "menu"); });
  auto* main = eng.create<Recorder>(0, 0, 0, "MAIN");
  main->persistent = true;
  // Only a request: the switch takes place at the end of the next step, which is why MAIN still
  // gets its end-draw note first.
  eng.goto_screen("menu");
  journal.clear();
  world.step();
  // The frame ran on the old screen to its end, then the new screen was built.
  EXPECT_EQ(eng.screen(), "menu");
  auto end_at = std::find(journal.begin(), journal.end(), "MAIN:end") - journal.begin();
  auto create_at = std::find(journal.begin(), journal.end(), "menu:create") - journal.begin();
  EXPECT_LT(end_at, create_at);
  // Screen-start callbacks follow the building of the screen, so instances made by other
  // instances' on_create get one too, as does the persistent MAIN.
  EXPECT_EQ(journal.back(), "menu-item:screen_start");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "MAIN:screen_start"), journal.end());

  auto* old_item = eng.first<Recorder>();
  ASSERT_NE(old_item, nullptr);
  eng.camera().x = 300;
  eng.restart_screen();
  journal.clear();
  world.step();
  std::vector<std::string> lifecycle;
  for (auto& line : journal)
    if (line.ends_with(":destroy") || line.ends_with(":create")) lifecycle.push_back(line);
  // Old instances are destroyed before the screen is built again. MAIN is persistent and appears
  // in neither half.
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"menu:destroy", "menu-item:destroy", "menu:create", "menu-item:create"}));
  EXPECT_EQ(eng.count<Recorder>(), 3);  // MAIN, the new controller and its item
  EXPECT_TRUE(main->alive());
  EXPECT_EQ(eng.camera().x, 0);
}

// A query by type also matches derived types: Child, Parent and Grandchild make 3 for Parent,
// while Other stays out. first returns c, the earliest created of them.
TEST_F(EngineTest, KindsIncludeTheirChildrenInFindAndCount) {
  eng.create<Other>(0, 0, 0);
  auto* c = eng.create<Child>(0, 0, 0);
  eng.create<Parent>(0, 0, 0);
  eng.create<Grandchild>(0, 0, 0);
  EXPECT_EQ(eng.count<Parent>(), 3);
  EXPECT_EQ(eng.count<Child>(), 2);
  EXPECT_EQ(eng.count<Grandchild>(), 1);
  EXPECT_EQ(eng.first<Parent>(), c);
  EXPECT_EQ(eng.each<Child>().size(), 2u);
  c->destroy();
  // Destruction shows in counts and lookups at once, without a step. c itself is still read for
  // its id on the next line.
  EXPECT_EQ(eng.count<Parent>(), 2);
  EXPECT_EQ(eng.find(c->id()), nullptr);
  eng.destroy_all<Parent>();
  // destroy_all takes derived kinds along, so just the Other is left.
  EXPECT_EQ(eng.count<Instance>(), 1);
}

// Creates one instance and destroys itself in the middle of its own update callback, the hardest
// moment for an engine walking its instance list.
struct Spawner : Recorder {
  using Recorder::Recorder;
  bool spawned = false;
  void on_update() override {
    Recorder::on_update();
    if (!spawned) {
      spawned = true;
      engine().create<Recorder>(0, 0, 0, "late-born");
      destroy();
    }
  }
};

TEST_F(EngineTest, CreationAndRemovalDuringAFrameAreSafe) {
  eng.create<Spawner>(0, 0, 0, "s");
  journal.clear();
  world.step();
  // Created in update: on_create at once, joins from the next phase. Destroyed: no more callbacks.
  std::vector<std::string> expected = {"s:update", "late-born:create", "s:destroy", "late-born:late",
                                       "late-born:draw", "late-born:end"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(eng.instance_count(), 1);
}

TEST_F(EngineTest, AtPointPicksTheFrontmostAndOverlapUsesScaledShapes) {
  auto* back = eng.create<Parent>(100, 100, 10);
  back->shape = Shape::rect(-50, -50, 50, 50);
  auto* front = eng.create<Child>(120, 100, -10);
  front->shape = Shape::circle(20);
  EXPECT_EQ(eng.at_point(125, 100), front);
  // The type argument filters the candidates: back covers this point but is a Parent, not a Child.
  EXPECT_EQ(eng.at_point<Child>(60, 60), nullptr);
  EXPECT_EQ(eng.at_point(60, 60), back);
  front->scale_x = front->scale_y = 0.5f;  // radius 10
  // 135 is 15 from front's centre at 120: inside the old radius of 20, outside the halved one of
  // 10.
  EXPECT_EQ(eng.at_point(135, 100), back);
  auto* far = eng.create<Other>(300, 100, 0);
  far->shape = Shape::circle(10);
  EXPECT_FALSE(Engine::overlaps(*back, *far));
  far->scale_x = 15;  // circle keeps the larger radius: 150
  // far now reaches from 300 down to 150, exactly back's right edge, so touching counts as
  // overlapping.
  EXPECT_TRUE(Engine::overlaps(*back, *far));
  // front is a Parent too, but its centre is 180 away and the radii add up to 150 + 10 = 160, so
  // it is left out.
  EXPECT_EQ(eng.overlapping<Parent>(*far), std::vector<Parent*>{back});
}

}  // namespace
