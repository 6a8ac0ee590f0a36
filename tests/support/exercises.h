#pragma once
// Exercises as the tests and benchmarks reach them: chosen as their list tile chooses
// them, and the list of those that can be played, read from the catalogue so that a new
// exercise is covered by adding its row.
#include <string>
#include <vector>

#include "core/global_state.h"
#include "ui/exercise_catalogue.h"

namespace test_support {

// Writes the selection of exercise `id` as its tile does (its picture aside).
inline void select_exercise(int id) {
  global_state& g = global();
  const exercise_entry* entry = catalogue_entry(id);
  g.exercise_select_id = id;
  g.exercise_select_name = entry ? entry->name : "Cvičení";
  g.exercise_select_setup_buttons = entry ? entry->options : std::vector<setting_option>{};
  g.setup_mode = 0;
}

// The ids of the catalogue's exercises that have a controller, in id order.
inline std::vector<int> playable_exercises() {
  std::vector<int> ids;
  for (const exercise_entry& e : exercise_catalogue())
    if (exercise_playable(e.id)) ids.push_back(e.id);
  return ids;
}

// For parameterised tests: "exercise_3".
inline std::string exercise_label(int id) { return "exercise_" + std::to_string(id); }

}  // namespace test_support
