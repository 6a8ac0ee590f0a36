/*
 * Plays the opening clip while the title grows and fades in, then fades out to the menu. The two
 * timers form a chain: the first starts the fader and sets the second, which changes the screen.
 */
#include "ui/controller_intro.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"

using namespace engine;

void controller_intro::on_create() {
  log_line("Controller: intro");
  set_timer(timer_fade, 100);
  engine().audio().play(opening_clip, 100);
  logo_scaler = 1;
  logo_alpha = 0;
  title_ = engine().assets().sprite(title_picture);
  logo_ = engine().assets().sprite(logo_picture);
}

void controller_intro::on_update() {
  logo_scaler += 0.001f;
  // Full after about 50 frames; the last step can pass 1, so on_draw caps it.
  if (logo_alpha < 1) logo_alpha += 0.02f;
}

void controller_intro::on_timer(int timer) {
  if (timer == timer_fade) {
    start_fade(engine());
    set_timer(timer_menu, 50);
  } else if (timer == timer_menu) {
    engine().goto_screen("menu");
  }
}

void controller_intro::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  gfx.sprite(title_, 0, g.display_width / 2, g.display_height / 2 - 150,
             SpriteStyle{logo_scaler, logo_scaler, 0, c_white, std::min(1.0f, logo_alpha)});
  gfx.sprite(logo_, 0, g.display_width / 2, g.display_height - 250);
}
