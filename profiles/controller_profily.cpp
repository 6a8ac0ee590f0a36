/*
 * Lays out the chooser when the screen opens: a card and an edit button for each profile, then the
 * add button while there is room, and the sound button. The parents' actions go through
 * parent_button, which sets the gate's heading, and the editor learns which child is meant from
 * profil_upravovany.
 */
#include "profiles/controller_profily.h"

#include "core/global_state.h"
#include "core/profily.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "profiles/button_akce.h"
#include "ui/button_zpet.h"
#include "profiles/profil_karta.h"

using namespace engine;

namespace {

button_akce* parent_button(Engine& e, float x, float y, const char* caption, float scale,
                           std::function<void(Engine&)> akce) {
  auto* b = e.create<button_akce>(x, y, 0);
  b->button_text = caption;
  b->scale_x = b->scale_y = scale;
  // "Upravit" at 0.45 gets H4, the buttons at 0.62 get H3.
  b->set_font(scale < 0.5f ? "H4" : "H3");
  b->brana = profily_brana;
  b->akce = std::move(akce);
  return b;
}

}  // namespace

void controller_profily::on_create() {
  log_line("Controller: profily");
  Engine& e = engine();
  const global_state& g = global();
  e.create<button_zpet>(250, 80, 0);
  const float n = static_cast<float>(g.profily.size());
  const float cy = g.display_height / 2 - 40;
  for (std::size_t k = 0; k < g.profily.size(); ++k) {
    // Centres the row: three cards stand at -420, 0 and 420 from the middle, two at -210 and 210.
    const float cx = g.display_width / 2 + (static_cast<float>(k) - (n - 1) / 2) * card_step;
    auto* card = e.create<profil_karta>(cx, cy, 0);
    card->profil_slot = g.profily[k].slot;
    const int slot = g.profily[k].slot;
    parent_button(e, cx, cy + 280, "Upravit", 0.45f, [slot](Engine& en) {
      // Set before the change of screen, as the editor reads it when created.
      global().profil_upravovany = slot;
      en.goto_screen("profil_upravit");
    });
  }
  const float by = g.display_height - 130;
  if (g.profily.size() < profily_max)
    parent_button(e, g.display_width / 2 - 300, by, "Přidat dítě", 0.62f, [](Engine& en) {
      global().profil_upravovany = 0;
      en.goto_screen("profil_upravit");
    });
  // Without the add button beside it, this one moves to the middle.
  parent_button(e, g.display_width / 2 + (g.profily.size() < profily_max ? 300.0f : 0.0f), by, "Zvuk", 0.62f,
                [](Engine& en) { en.goto_screen("nastaveni_zvuku"); });
}

void controller_profily::on_draw() {
  const global_state& g = global();
  draw_title(engine(), g.display_width / 2, 110, "Kdo si bude hrát?");
}
