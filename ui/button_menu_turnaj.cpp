/*
 * Sets the tournament button's two-line caption and its screen.
 */
#include "ui/button_menu_turnaj.h"

void button_menu_turnaj::on_create() {
  button_goto::on_create();
  button_text = "PÍSMENKOVÝ\nTURNAJ";
  button_room = "procvicovani_seznam_fighter";
}
