/*
 * Draws a line's tab and, when chosen, its underline. The fade (fader, fader_state) and the choice
 * (liner_show) are separate, and a chosen tab is drawn at full opacity whatever its fade.
 */
#include "stories/liner.h"

#include <algorithm>

using namespace engine;

void liner::on_create() {
  sprite = engine().assets().sprite("spr_liner_tab");
  // A finger-sized area around the tab, not only its drawn shape.
  shape = Shape::rect(-20, -40, 60, 44);
}

// Drawing clamps the fader at 0, so the climb from -1 begins with about 20 unseen updates; about
// 10 more reach 0.5.
void liner::on_update() {
  if (fader_state == 0) {
    if (fader < rest_opacity) fader += fade_step;
    else fader_state = 1;
  } else if (fader_state == 2) {
    if (fader > -1) fader -= fade_step;
    else destroy();
  }
}

void liner::hide() {
  liner_show = false;
  alpha = 0.5f;
  x_offset = 0;
}

void liner::fade_out() {
  hide();
  fader_state = 2;
}

void liner::on_press() {
  if (fader_state == 2) return;  // its page is going
  // Read before the loop, which clears this tab's flag too; otherwise a second press would
  // underline again.
  bool was_shown = liner_show;
  for (liner* other : engine().each<liner>()) other->hide();
  if (!was_shown) {
    liner_show = true;
    x_offset = 10;
    alpha = 1;
  }
}

void liner::on_draw() {
  Gfx& gfx = engine().gfx();
  float opacity = liner_show ? 1.0f : std::clamp(fader, 0.0f, 1.0f);
  if (opacity <= 0) return;
  if (liner_show) {
    gfx.line(x, y + 30, x + 35, y + 44, 14, liner_color);
    gfx.line(x + 33, y + 44, x + 1750, y + 44, 14, liner_color);
    gfx.circle(x + 1750, y + 44, 7, liner_color);
  }
  gfx.sprite(sprite, 0, x + x_offset, y, SpriteStyle{1, 1, 0, c_white, opacity});
}
