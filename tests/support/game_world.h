#pragma once
// The whole game on the headless test backend, started as the binary starts it (less
// the crash report), with its save file in a fresh folder.
#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "game/screens.h"
#include "engine/headless/test_backend.h"
#include "language/sound_system.h"
#include "tests/support/exercises.h"
#include "tests/support/temp_dir.h"

namespace test_support {

// How a test enters an exercise: the star row it finds, and the frames run after the
// switch (by default enough for the fader to settle).
struct ExerciseStart {
  std::vector<int> stars = std::vector<int>(5, 0);
  int frames = 121;
};

// How often a clip was started since the world began.
inline int plays(engine::Engine& e, const std::string& clip) {
  int n = 0;
  for (const auto& p : e.audio().started()) n += p.name == clip;
  return n;
}

struct GameWorld {
  explicit GameWorld(engine::Size display = {1920, 1080}, bool start = true) {
    global() = global_state{};
    speech_queue().clear();
    world.backend.display = display;
    world.engine.fix_seed(1);
    world.engine.set_data_dir(dir.path().string());
    if (start) begin();
  }
  void begin() {
    register_screens(world.engine);
    world.engine.create<controller_MAIN>(0, 0, 0);
    world.engine.start("intro");
  }
  // Straight to a screen, past the intro and with the fader at rest.
  void go(const std::string& screen) {
    world.engine.goto_screen(screen);
    world.step(1);
    settle();
  }
  // Runs frames until the fader has gone and no button action is pending.
  void settle() { world.step(120); }
  // Exercise `id` chosen on the list and started: its screen after `start.frames` frames.
  void open_exercise(int id, const ExerciseStart& start = {}) {
    select_exercise(id);
    global().stars = start.stars;
    world.engine.goto_screen("procvicovani_playroom");
    world.step(start.frames);
  }
  controller_MAIN& main() { return *world.engine.first<controller_MAIN>(); }
  engine::Engine& eng() { return world.engine; }

  TempDir dir;
  engine::TestWorld world{1, true};
};

}  // namespace test_support
