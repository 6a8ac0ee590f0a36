/*
 * Puts five zeros in the star row, then restarts the screen.
 */
#include "ui/button_restart.h"

#include "core/global_state.h"

void button_restart::on_create() {
  button_parent::on_create();
  button_text = "OPAKOVAT";
  button_text_offset_y = -12;
}

void button_restart::action() {
  global().stars.assign(5, 0);
  engine().restart_screen();
}
