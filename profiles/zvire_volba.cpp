/*
 * Offers one animal and keeps no selection of its own: a tap writes its number into the editor and
 * drawing compares with it there, so the ring moves without the pictures knowing each other.
 */
#include "profiles/zvire_volba.h"

#include "core/profily.h"
#include "core/shared_ops.h"
#include "profiles/controller_profil_upravit.h"

using namespace engine;

void zvire_volba::on_create() {
  scale_x = scale_y = picture_scale;
  shape = Shape::circle(100 * picture_scale);
}

void zvire_volba::on_tap() {
  Engine& e = engine();
  auto* editor = e.first<controller_profil_upravit>();
  // Once potvrzeni is set, a late tap must not change the choice.
  if (!editor || editor->potvrzeni || fader_locked(e)) return;
  sound_f(e, "click");
  editor->zvire = zvire;
}

void zvire_volba::on_draw() {
  auto* editor = engine().first<controller_profil_upravit>();
  if (editor && editor->zvire == zvire)
    engine().gfx().circle(x, y, 100 * picture_scale + 12, rgb(0xFB8500));
  engine().gfx().sprite(engine().assets().sprite(zvire_sprite(zvire)), 0, x, y, SpriteStyle{scale_x, scale_y});
}
