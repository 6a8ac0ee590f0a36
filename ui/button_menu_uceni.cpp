/*
 * Sets the learning button's caption and the screen it opens.
 */
#include "ui/button_menu_uceni.h"

void button_menu_uceni::on_create() {
  button_goto::on_create();
  button_text = "ZÁBAVNÉ UČENÍ";
  button_room = "submenu";
}
