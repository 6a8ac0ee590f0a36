/*
 * Names the target screen once the base set-up has run.
 */
#include "ui/button_menu_plus.h"

void button_menu_plus::on_create() {
  button_goto::on_create();
  button_room = "plus";
}
