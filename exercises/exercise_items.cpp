#include "exercises/exercise_items.h"

#include "engine/log.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/writing/controller_piseme_pismenka.h"

void create_exercise_controller(engine::Engine& e, int id, float x, float y) {
  switch (id) {
    case 3: e.create<controller_ucime_se_pismenka>(x, y, 0); break;
    case 5: e.create<controller_piseme_pismenka>(x, y, 0); break;
    case 6: e.create<controller_pismenkove_balonky>(x, y, 0); break;
    default:
      engine::log_line("Exercise " + std::to_string(id) + " has no controller yet");
      break;
  }
}

void remove_exercise_items(engine::Engine& e) { e.destroy_all<exercise_item>(); }

bool result_panel_shown(const engine::Engine& e) {
  const auto* host = e.first<controller_procvicovani_playroom>();
  return host && host->playroom_win;
}
