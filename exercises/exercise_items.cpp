/*
 * Clears items by their parent kind, and answers from the host's flags whether the task or the
 * exercise is over; without a host both answers are no.
 */
#include "exercises/exercise_items.h"

#include "exercises/controller_procvicovani_playroom.h"

void remove_exercise_items(engine::Engine& e) { e.destroy_all<exercise_item>(); }

bool result_panel_shown(const engine::Engine& e) {
  const auto* host = e.first<controller_procvicovani_playroom>();
  return host && host->playroom_win;
}

bool task_over(const engine::Engine& e) {
  const auto* host = e.first<controller_procvicovani_playroom>();
  return host && (host->playroom_task_over || host->playroom_win);
}
