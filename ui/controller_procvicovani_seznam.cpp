/*
 * Lays out one tile per catalogue row, then hands the strip's length to the base class, which
 * scrolls by moving the camera.
 */
#include "ui/controller_procvicovani_seznam.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "ui/button_procvicit.h"
#include "ui/button_zpet.h"
#include "ui/exercise_catalogue.h"
#include "ui/procvicovani_parent.h"

using namespace engine;

void controller_procvicovani_seznam::on_create() {
  log_line("Controller: procvicovani_seznam");
  global_state& g = global();
  Engine& e = engine();
  float y = g.display_height / 2;
  // The basic exercise (place 1) stands at 600, the others 800 apart from 1600 on.
  for (const exercise_entry* entry : exercises_in_list_order()) {
    // Place 2 stands at 1600 and place 11 at 8800, which leaves one step before the end at 9600.
    float x = entry->place == 1 ? 600 : tile_step * static_cast<float>(entry->place);
    e.create<procvicovani_parent>(x, y, 0)->from_catalogue(*entry);
  }
  e.create<button_zpet>(g.display_width / 2, g.display_height - 80, 0);
  if (button_procvicit::wanted()) e.create<button_procvicit>(g.display_width - 370, g.display_height - 80, 0);
  // position_seznam goes in as the start value and by address, so every clamped position is
  // written back to it.
  setup_scroll(list_width(), true, g.position_seznam, &g.position_seznam, true);
}

float controller_procvicovani_seznam::list_width() {
  return tile_step * static_cast<float>(exercise_catalogue().size() + 1);
}

void controller_procvicovani_seznam::on_draw() {
  // view_offset follows the camera, so the title stays centred while the tiles slide past.
  draw_title(engine(), global().display_width / 2 + view_offset, 100, "Procvičování");
}
