#include "ui/button_volume_controll.h"

#include "core/global_state.h"
#include "core/save_file.h"

void button_volume_controll::on_create() {
  if (depth == 0) depth = -100;
  sprite = engine().assets().sprite("spr_volume");
  frame = static_cast<float>(global().set_volume);
  set_timer(timer_refresh, 5);
}

void button_volume_controll::on_timer(int timer) {
  if (timer != timer_refresh) return;
  frame = static_cast<float>(global().set_volume);
  set_timer(timer_refresh, 30);
}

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
