/*
 * Sets a two-line caption, its offset and the screen to open.
 */
#include "ui/button_menu_postup.h"

void button_menu_postup::on_create() {
  button_goto::on_create();
  button_text = "ŽÁKOVSKÁ\nKNÍŽKA";
  button_text_offset_y = -12;
  button_room = "procvicovani_seznam_zakovska";
}
