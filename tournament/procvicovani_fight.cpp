/*
 * Turns a ladder value into a tile's caption, tint and lock, and draws the tile from those fields.
 * from_progress fills them for a tournament and as_bonus for the bonus tile; on_draw does not read
 * the ladder itself, so a changed value shows only after one of them has run again. A tap stores
 * the tile's id and asks for the next screen.
 */
#include "tournament/procvicovani_fight.h"

#include <cmath>

#include "core/global_state.h"
#include "tournament/fighter_progress.h"

using namespace engine;

namespace {
constexpr Colour locked_tint = rgb(0x404040);
constexpr Colour bonus_tint = rgb(0xFFD966);
}  // namespace

// The order of the tests matters: locked and open are taken out first, then gold, so the last line
// is left with 0..8.
const char* procvicovani_fight::caption_for(int value) {
  if (value <= progress_locked) return "Zamčeno";
  if (value == progress_open) return "Nezískáno";
  if (value >= progress_gold) return "Dokončeno na zlatou";
  return "Dokončeno";
}

void procvicovani_fight::on_create() { button_parent::on_create(); }

void procvicovani_fight::from_progress(int id, int value, Colour group_tint) {
  category_id = id;
  categoty_state = value;
  category_diff = caption_for(value);
  tint = value == progress_locked ? locked_tint : group_tint;
  button_lock = value == progress_locked || value >= progress_gold;
}

void procvicovani_fight::as_bonus(int gate) {
  category_id = fighter_bonus_id;
  // The state repeats the id and is no star count; on_draw leaves by category_id before it would
  // read it as one.
  categoty_state = fighter_bonus_id;
  bonus_open_ = gate != progress_locked;
  category_diff = bonus_open_ ? "\nCo takhle ještě jedno\nrychlé kolo?" : "???";
  tint = bonus_open_ ? bonus_tint : locked_tint;
  button_lock = !bonus_open_;
}

void procvicovani_fight::on_update() {
  // A selected tile rises by 1 at each update, which is why at_rest is false for as long as it is
  // selected.
  if (button_select) y -= 1;
}

void procvicovani_fight::action() {
  // The id is stored before the screen change is asked for; the bonus tile hands over -100 in the
  // same way.
  global().exercise_select_id_fight = category_id;
  engine().goto_screen("fighter_nastaveni");
}

void procvicovani_fight::on_draw() {
  Engine& e = engine();
  Gfx& gfx = e.gfx();
  gfx.sprite(sprite, 0, x, y, SpriteStyle{scale_x, scale_y, 0, tint, alpha});
  TextStyle caption;
  caption.font = button_font;
  caption.halign = HAlign::center;
  caption.valign = VAlign::middle;
  // On the dark grey of a locked tile the dark blue would not be read: a light grey there.
  caption.colour = tint == locked_tint ? rgb(0xD0D0D0) : rgb(0x001938);
  caption.alpha = alpha;
  // The caption's last line stands 260 below the centre, so the bonus tile's two lines
  // (after the empty first one) stay on the tile like the others' single line.
  float line = e.line_height(button_font);
  caption.valign = VAlign::bottom;
  caption.line_sep = 0.85f * line;
  gfx.text(x, y + 260 + line / 2, category_diff, caption);
  int value = categoty_state;
  if (category_id == fighter_bonus_id) {
    if (bonus_open_) gfx.sprite(e.assets().sprite("spr_repeat"), 0, x, y, SpriteStyle{1, 1, 0, c_white, alpha});
    return;
  }
  // Locked and open tiles both end here with a question mark. The mark copies the caption's colour
  // and alpha, but needs its own vertical alignment because the caption's was set to the bottom
  // above.
  if (value < 0) {
    TextStyle mark = caption;
    mark.font = e.assets().font("H0");
    mark.valign = VAlign::middle;
    mark.line_sep = -1;
    gfx.text(x, y, "?", mark);
    return;
  }
  Colour trophy = value >= progress_gold ? category_colour_gold : c_white;
  gfx.sprite(e.assets().sprite("spr_trophy"), 0, x, y + 30, SpriteStyle{1, 1, 0, trophy, alpha});
  SpriteId star = e.assets().sprite("spr_fight_star");
  for (int k = 0; k < 9; ++k) {
    // Nine stars span a half circle from left to right in steps of 22.5 degrees: k = 0 is at 180,
    // k = 4 at 90, straight above the centre, and k = 8 at 0. The sine is subtracted because y
    // grows downwards.
    double angle = (180.0 - 22.5 * k) * 3.14159265358979323846 / 180.0;
    float sx = x + 150 * static_cast<float>(std::cos(angle));
    float sy = y - 150 * static_cast<float>(std::sin(angle));
    // A value of 3 lights stars 0, 1 and 2; a value of 0 shows the trophy with nine dark stars.
    bool lit = value > k;
    gfx.sprite(star, 0, sx, sy, SpriteStyle{0.3f, 0.3f, 0, lit ? c_white : c_black, lit ? alpha : 0.5f * alpha});
  }
}
