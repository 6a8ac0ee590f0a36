/*
 * Builds the ladder from the saved progress. Creation turns fighter_progress into tiles, loads the
 * header pictures and picks where the strip opens; each draw then asks the progress again which
 * headers are locked. The groups table ties the two together, giving tiles their tint and headers
 * their place.
 */
#include "tournament/controller_procvicovani_seznam_fighter.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "tournament/fighter_progress.h"
#include "tournament/procvicovani_fight.h"
#include "ui/button_zpet.h"

using namespace engine;

namespace {

struct ladder_group {
  float header_x;
  Colour tint;  // of its open and finished tiles
};

constexpr ladder_group groups[5] = {
    {400, rgb(0xE48F45)}, {4700, rgb(0x789DBC)}, {9140, rgb(0x88AB8E)}, {13600, rgb(0x756AB6)}, {18100, rgb(0xFFD966)},
};

}  // namespace

// Index 4 and any other value share the default text, so the result is never null.
const char* controller_procvicovani_seznam_fighter::motto(int header) {
  switch (header) {
    case 0: return "Z písmenek a vět\npoznávám náš svět.";
    case 1: return "Písmenka jsou kamarádi,\nty jen tak něco nenahradí.";
    case 2: return "Tatínku a maminko,\nuž umím každé písmenko.";
    case 3: return "Díky slovům příběh poznám.\nTeď vím, že se s draky utkal Honza.";
    default: return "VRINDLA\nje kouzelná!";
  }
}

void controller_procvicovani_seznam_fighter::on_create() {
  log_line("Controller: procvicovani_seznam_fighter");
  Engine& e = engine();
  const global_state& g = global();
  float y = g.display_height / 2;
  // Five tiles in a row share a tint through i / 5: tournament 7 takes groups[1]. The table has
  // five entries, so an index of 25 or more would read past its end.
  for (int i = 0; i < fighter_tournaments; ++i)
    e.create<procvicovani_fight>(fighter_tile_x(i), y, 0)->from_progress(i, g.fighter_progress[static_cast<std::size_t>(i)], groups[i / 5].tint);
  e.create<procvicovani_fight>(fighter_bonus_x, y, 0)->as_bonus(g.fighter_progress[fighter_bonus_gate]);
  e.create<button_zpet>(g.display_width / 2, g.display_height - 80, 0);
  // Picture names count from 1 and headers from 0: header 0 loads spr_fight_header_1.
  for (int h = 0; h < 5; ++h) headers_[h] = e.assets().sprite("spr_fight_header_" + std::to_string(h + 1));
  // No drift here: the ladder moves only under the child's finger.
  setup_scroll(fighter_list_length, true, fighter_list_camera(g.fighter_progress, g.display_width), nullptr, false);
}

void controller_procvicovani_seznam_fighter::on_draw() {
  Engine& e = engine();
  Gfx& gfx = e.gfx();
  const global_state& g = global();
  // Only the title adds view_offset; the headers below keep fixed places in the strip and slide
  // past it.
  draw_title(e, g.display_width / 2 + view_offset, 100, "Písmenkový turnaj");
  TextStyle text;
  text.font = e.assets().font("H2");
  text.halign = HAlign::center;
  text.valign = VAlign::middle;
  text.colour = c_black;
  for (int h = 0; h < 5; ++h) {
    bool locked = fighter_header_locked(g.fighter_progress, h);
    float hx = groups[h].header_x;
    gfx.sprite(headers_[h], 0, hx, g.display_height / 2 - 80, locked ? SpriteStyle{1, 1, 0, c_black, 0.6f} : SpriteStyle{});
    gfx.text(hx, g.display_height / 2 + 300, locked ? locked_text : motto(h), text);
  }
}
