// Still screens let their frames pass unstepped, and a run that sleeps through them
// shows and does what a run stepping every frame does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_world.h"
#include "ui/button_nastaveni_ltr.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct Screen {
  std::string name;
  std::function<void(GameWorld&)> open;
  // The most frames of 600 it steps once settled, sleeping whenever it may: a still
  // screen wakes for its few timers a second, a drifting list for each step of its
  // drift (every third frame).
  long steps_at_most;
};

std::vector<Screen> still_screens() {
  auto go = [](std::string screen) { return [screen](GameWorld& g) { g.go(screen); }; };
  auto settings = [](int id) {
    return [id](GameWorld& g) {
      test_support::select_exercise(id);
      g.go("procvicovani_nastaveni");
    };
  };
  return {
      {"menu", go("menu"), 50},
      {"submenu", go("submenu"), 50},
      {"settings of composing", settings(1), 50},
      {"settings with the letter wheel", settings(3), 50},
      {"tournament ladder", go("procvicovani_seznam_fighter"), 50},
      {"exercise list (drifting)", go("procvicovani_seznam"), 220},
      {"record book (drifting)", go("procvicovani_seznam_zakovska"), 220},
      {"story library (drifting)", go("procvicovani_seznam_pohadkar"), 220},
  };
}

TEST(StillScreens, SleepOnceSettled) {
  for (const Screen& s : still_screens()) {
    GameWorld game;
    s.open(game);
    game.world.step(400);  // every ease and glide has ended
    Engine& e = game.eng();
    const std::int64_t end = e.frame() + 600;
    long steps = 0;
    while (e.frame() < end) {
      e.pass_frames_at_rest(std::min(e.frames_at_rest(), end - 1 - e.frame()));
      game.world.step();
      ++steps;
    }
    EXPECT_LE(steps, s.steps_at_most) << s.name;
    EXPECT_EQ(e.frame(), end);
  }
}

// Two runs of the same taps and drags on the same frames: one steps every frame, the
// other passes every frame it may unstepped, as the window's loop does while it sleeps.
// Whenever both stand on the same frame they draw the same and are on the same screen.
TEST(StillScreens, ASleepingRunShowsWhatASteppingRunShows) {
  using Act = std::function<void(TestWorld&)>;
  struct Cue {
    std::int64_t frame;
    Act act;
  };
  const std::vector<Cue> cues = {
      {300, [](TestWorld& w) { w.engine.push_input({InputKind::press, 960, 700}); }},
      {303, [](TestWorld& w) { w.engine.push_input({InputKind::release, 960, 700}); }},
      {700, [](TestWorld& w) { w.engine.push_input({InputKind::press, 1500, 600}); }},
      {701, [](TestWorld& w) { w.engine.push_input({InputKind::move, 1200, 600}); }},
      {702, [](TestWorld& w) { w.engine.push_input({InputKind::move, 900, 600}); }},
      {703, [](TestWorld& w) { w.engine.push_input({InputKind::release, 900, 600}); }},
      {1100, [](TestWorld& w) { w.engine.push_input({InputKind::back, 0, 0}); }},
  };
  for (const std::string& start : {std::string("menu"), std::string("procvicovani_seznam")}) {
    GameWorld stepping, sleeping;
    stepping.go(start);
    sleeping.go(start);
    Engine& a = stepping.eng();
    Engine& b = sleeping.eng();
    ASSERT_EQ(a.frame(), b.frame());
    const std::int64_t end = 1500;
    std::size_t next_cue = 0;
    long steps = 0, compared = 0;
    while (b.frame() < end) {
      // The sleeping run may not sleep past the frame before its next input.
      std::int64_t until = next_cue < cues.size() ? cues[next_cue].frame - 1 : end - 1;
      b.pass_frames_at_rest(std::min(b.frames_at_rest(), until - b.frame()));
      if (next_cue < cues.size() && b.frame() + 1 == cues[next_cue].frame) cues[next_cue].act(sleeping.world);
      sleeping.world.step();
      ++steps;
      while (a.frame() < b.frame()) {
        if (next_cue < cues.size() && a.frame() + 1 == cues[next_cue].frame) cues[next_cue].act(stepping.world);
        stepping.world.step();
      }
      if (next_cue < cues.size() && b.frame() == cues[next_cue].frame) ++next_cue;
      ASSERT_EQ(a.screen(), b.screen()) << start << " frame " << b.frame();
      ASSERT_EQ(a.last_frame(), b.last_frame()) << start << " frame " << b.frame();
      ++compared;
    }
    EXPECT_LT(steps, end - 300) << start << ": it slept";
    EXPECT_GT(compared, 0);
  }
}

// The letter wheel eases to the chosen letter and then rests; a drag wakes it.
TEST(StillScreens, TheLetterWheelRestsOnceItHasEased) {
  GameWorld game;
  test_support::select_exercise(3);
  game.go("procvicovani_nastaveni");
  auto* wheel = game.eng().first<button_nastaveni_ltr>();
  ASSERT_NE(wheel, nullptr);
  game.world.drag(wheel->home(), wheel->y, wheel->home() - 900, wheel->y, 20);
  game.world.step(2);
  EXPECT_EQ(game.eng().frames_at_rest(), 0) << "still easing";
  game.world.step(400);
  EXPECT_GT(game.eng().frames_at_rest(), 0);
  EXPECT_EQ(global().param_ltr, 2);
}

}  // namespace
