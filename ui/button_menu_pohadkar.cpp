/*
 * Sets the story button's caption and screen after the base set-up.
 */
#include "ui/button_menu_pohadkar.h"

void button_menu_pohadkar::on_create() {
  button_goto::on_create();
  button_text = "Pohádkář";
  button_room = "procvicovani_seznam_pohadkar";
}
