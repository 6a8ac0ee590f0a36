/*
 * Readies an exercise before opening it; the star row is reset before the save, and the screen
 * change comes last.
 */
#include "ui/button_menu_start.h"

#include "core/global_state.h"
#include "core/save_file.h"
#include "core/shared_ops.h"

void button_menu_start::action() {
  request_music_fade_out(engine());
  global().stars.assign(5, 0);
  save(engine());
  engine().goto_screen(button_room);
}
