#include "ui/button_volume_controll.h"

#include "core/global_state.h"
#include "core/save_file.h"

void button_volume_controll::on_create() {
  if (depth == 0) depth = -100;
  sprite = engine().assets().sprite("spr_volume");
  frame = static_cast<float>(global().set_volume);
}

// The setting changes only in a frame that is stepped (a press, the save file read), so
// reading it there follows it with no timer waking a still menu to look.
void button_volume_controll::on_update() { frame = static_cast<float>(global().set_volume); }

void button_volume_controll::on_press() {
  global_state& g = global();
  if (g.set_volume == 0) {
    g.set_volume = 1;
  } else {
    g.set_volume = 0;
    engine().audio().stop("bt_music");
    engine().audio().stop("main_acustic");
  }
  frame = static_cast<float>(g.set_volume);
  save(engine());
}
