/*
 * Sets the exercise button's caption and screen after the base set-up.
 */
#include "ui/button_menu_procvicovani.h"

void button_menu_procvicovani::on_create() {
  button_goto::on_create();
  button_text = "Procvičování";
  button_room = "procvicovani_seznam";
}
