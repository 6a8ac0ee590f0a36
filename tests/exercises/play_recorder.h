#pragma once
// Plays the whole game in-process and writes every gesture down as the driver-script
// line that repeats it, so the real binary can replay the play with screenshots. A
// play's test compares its recording with the stored script: when a change of the game
// changes a play, look at the new one and store it with VRINDLA_REWRITE_SCRIPTS=1 ./test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/shared_ops.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "tests/support/game_world.h"
#include "ui/button_menu_start.h"
#include "ui/button_zpet.h"
#include "ui/procvicovani_parent.h"

namespace test_support {

// Each gesture is played on the game world and written down as its script line.
// Points are whole pixels, so the binary reads back exactly what was played here.
struct Recorder {
  Recorder() = default;
  explicit Recorder(engine::Size display) : game(display) {}

  GameWorld game;
  std::string script;
  int waited = 0;

  engine::Engine& eng() { return game.eng(); }
  void line(const std::string& text) {
    if (waited > 0) script += "wait " + std::to_string(waited) + "\n";
    waited = 0;
    script += text + "\n";
  }
  static std::string at(engine::Vec2 p) { return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)); }
  static engine::Vec2 whole(engine::Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

  void wait(int frames) {
    game.world.step(frames);
    waited += frames;
  }
  // Waits a frame at a time until `ready`; false if it did not come within `limit` frames.
  bool wait_until(const std::function<bool()>& ready, int limit = 2000) {
    for (int k = 0; k < limit; ++k) {
      if (ready()) return true;
      wait(1);
    }
    return ready();
  }
  void tap(engine::Vec2 p) {
    p = whole(p);
    line("tap " + at(p));
    game.world.tap(p.x, p.y);
  }
  void drag(engine::Vec2 a, engine::Vec2 b, int steps) {
    a = whole(a), b = whole(b);
    line("drag " + at(a) + " " + at(b) + " " + std::to_string(steps));
    game.world.drag(a.x, a.y, b.x, b.y, steps);
  }
  // The three parts of a drag, for a look at the screen while the finger is down.
  void press(engine::Vec2 p) {
    p = whole(p);
    line("press " + at(p));
    game.world.press(p.x, p.y);
  }
  void move(engine::Vec2 p) {
    p = whole(p);
    line("move " + at(p));
    game.world.move(p.x, p.y);
  }
  void release(engine::Vec2 p) {
    p = whole(p);
    line("release " + at(p));
    game.world.release(p.x, p.y);
  }
  void trace(const std::vector<engine::Vec2>& points) {
    engine::Vec2 first = whole(points.front());
    line("press " + at(first));
    game.world.press(first.x, first.y);
    for (std::size_t k = 1; k < points.size(); ++k) {
      engine::Vec2 p = whole(points[k]);
      line("move " + at(p));
      game.world.move(p.x, p.y);
    }
    engine::Vec2 last = whole(points.back());
    line("release " + at(last));
    game.world.release(last.x, last.y);
  }
  void shot(const std::string& name) { line("shot shots/" + name + ".png"); }
  void expect_screen(const std::string& name) {
    EXPECT_EQ(eng().screen(), name);
    line("expect-screen " + name);
  }

  // From the main menu through the exercise menu into the list.
  // From the start, past the intro and "ZÁBAVNÉ UČENÍ", onto one of the submenu's three
  // activities: the button at height `y` (190 exercises, 540 stories, 890 tournament).
  void open_activity(float y, const std::string& screen) {
    wait(220);
    tap({1410, 400});
    wait(110);
    tap({1410, y});
    wait(110);
    expect_screen(screen);
  }
  void open_exercise_list() { open_activity(190, "procvicovani_seznam"); }
  // From an exercise's settings screen onto the exercise screen.
  void start_exercise() {
    expect_screen("procvicovani_nastaveni");
    tap({1460, 940});
    wait(110);
    expect_screen("procvicovani_playroom");
  }

  // From the list, drags the strip until the exercise's tile is in full view, taps it,
  // looks at its settings screen, changes what `settle` changes there and starts the
  // exercise.
  void open_tile(int id, const std::function<void()>& settle = {}) {
    engine::Engine& e = eng();
    auto tile = [&]() -> procvicovani_parent* {
      for (auto* t : e.each<procvicovani_parent>())
        if (t->category_id == id) return t;
      return nullptr;
    };
    ASSERT_NE(tile(), nullptr);
    for (int k = 0; k < 10; ++k) {
      const float sx = tile()->x - e.camera().x;
      if (sx > 450 && sx < global().display_width - 450) break;
      if (sx >= global().display_width - 450) drag({1700, 200}, {1000, 200}, 10);
      else drag({300, 200}, {1000, 200}, 10);
      wait(120);
    }
    tap({tile()->x - e.camera().x, tile()->y - e.camera().y});
    wait(110);
    shot("words/settings_" + std::to_string(id));
    expect_screen("procvicovani_nastaveni");
    if (settle) settle();
    auto* start = e.first<button_menu_start>();
    ASSERT_NE(start, nullptr);
    tap({start->x, start->y});
    wait(110);
    expect_screen("procvicovani_playroom");
  }

  button_preskocit_dalsi* next() { return eng().first<button_preskocit_dalsi>(); }
  bool next_free() {
    auto* n = next();
    return n && !n->button_lock && !fader_locked(eng());
  }
  // Waits for the continue button to be free and presses it.
  void press_next() {
    ASSERT_TRUE(wait_until([this] { return next_free(); }));
    wait(20);  // a child sees the change before reaching for it
    tap({next()->x, next()->y});
  }
  // Presses continue on a finished task and waits for the next task's fresh screen, or
  // for the result panel after the fifth.
  void finish_task() {
    engine::InstanceId host = eng().first<controller_procvicovani_playroom>()->id();
    press_next();
    ASSERT_TRUE(wait_until([&] { return panel_shown() || eng().first<controller_procvicovani_playroom>()->id() != host; }, 300));
  }
  // The result panel with every star, looked at, then "UKONČIT" back to the list.
  void leave_result_panel(const std::string& shot_name) {
    ASSERT_TRUE(wait_until([&] { return panel_shown(); }, 300));
    wait(120);
    EXPECT_NE(game.world.text("SKVĚLÁ PRÁCE!"), nullptr);
    shot(shot_name);
    tap({eng().first<button_zpet>()->x, eng().first<button_zpet>()->y});
    wait(110);
    expect_screen("procvicovani_seznam");
  }
  bool panel_shown() {
    auto* host = eng().first<controller_procvicovani_playroom>();
    return host && host->playroom_win;
  }

  void write_or_compare(const std::string& file, const std::string& header) {
    std::string recorded = header + script + "quit\n";
    std::string path = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + file;
    if (std::getenv("VRINDLA_REWRITE_SCRIPTS")) {
      std::ofstream(path) << recorded;
      return;
    }
    std::stringstream stored;
    stored << std::ifstream(path).rdbuf();
    EXPECT_EQ(stored.str(), recorded) << file << " no longer matches the play: look at the play and rewrite it with "
                                      << "VRINDLA_REWRITE_SCRIPTS=1 ./test";
  }
};

}  // namespace test_support
