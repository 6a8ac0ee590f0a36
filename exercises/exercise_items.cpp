#include "exercises/exercise_items.h"

#include "engine/log.h"

void create_exercise_controller(engine::Engine& e, int id, float x, float y) {
  (void)e, (void)x, (void)y;
  switch (id) {
    default:
      engine::log_line("Exercise " + std::to_string(id) + " has no controller yet");
      break;
  }
}

void remove_exercise_items(engine::Engine& e) { e.destroy_all<exercise_item>(); }
