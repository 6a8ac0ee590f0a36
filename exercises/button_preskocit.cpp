#include "exercises/button_preskocit.h"

#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/items/pismenko.h"
#include "exercises/task_report.h"

void button_preskocit::on_create() {
  button_parent::on_create();
  scale_x = scale_y = 0.55f;  // the menu button's picture, small
  button_text = "Přeskočit";
  home_x_ = x;
}

// It follows the camera sideways, like the other top-bar buttons.
void button_preskocit::on_late_update() { x = home_x_ + engine().camera().x; }

void button_preskocit::action() {
  button_lock = true;
  for (auto* letter : engine().each<pismenko>()) letter->lock = true;  // the task is over
  report_task_skipped(engine());
}
