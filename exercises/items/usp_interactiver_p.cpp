/*
 * Sizes a word's letter tile and turns a right answer into a progress step. on_create resets the
 * scale to 1, so set_tile_scale belongs after creation.
 */
#include "exercises/items/usp_interactiver_p.h"

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/task_report.h"

void usp_interactiver_p::on_create() {
  interactiver_parent::on_create();
  int_text_main_font = engine().assets().font("H1");  // letters stand 100 apart
  set_tile_scale(1);
}

void usp_interactiver_p::set_tile_scale(float scale) {
  int_text_scale = scale;
  // At scale 1 this is 96 wide, so tiles 100 apart do not overlap.
  shape = engine::Shape::rect(-48 * scale, -60 * scale, 48 * scale, 60 * scale);
}

void usp_interactiver_p::signal_right() {
  report_progress_step(engine());
}
