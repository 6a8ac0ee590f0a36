/*
 * Lays out one tile for each catalogue row, the first centred at 800 and the others 800 apart,
 * then hands the strip to the scrolling base. Both the tiles and the strip's width come from the
 * catalogue, so a new row needs no change here.
 */
#include "stories/controller_procvicovani_seznam_pohadkar.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "stories/pohadky_parrent.h"
#include "stories/story_catalogue.h"
#include "ui/button_zpet.h"

using namespace engine;

float controller_procvicovani_seznam_pohadkar::list_width() {
  return tile_step * static_cast<float>(story_catalogue().size() + 1);
}

void controller_procvicovani_seznam_pohadkar::on_create() {
  // The library shares the exercise list's diagnostic line.
  log_line("Controller: procvicovani_seznam");
  global_state& g = global();
  Engine& e = engine();
  float x = tile_step;
  for (const story_entry& story : story_catalogue()) {
    e.create<pohadky_parrent>(x, g.display_height / 2, 0)->from_catalogue(story);
    x += tile_step;
  }
  e.create<button_zpet>(g.display_width / 2, g.display_height - 80, 0);
  // The saved position goes in by value and by address; it lives in the global state and so
  // outlasts this screen.
  setup_scroll(list_width(), true, g.position_seznam_book, &g.position_seznam_book, true);
}

void controller_procvicovani_seznam_pohadkar::on_draw() {
  draw_title(engine(), global().display_width / 2 + view_offset, 100, "Knihovna pohádek");
}
