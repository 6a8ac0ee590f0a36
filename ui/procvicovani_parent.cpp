/*
 * Draws an exercise tile and opens the settings screen when it is chosen. from_catalogue() copies
 * the row's texts, tint and picture into the tile, and on_draw() works from those copies. The
 * options are not copied, so action() looks the row up again by category_id.
 */
#include "ui/procvicovani_parent.h"

#include "ui/controller_procvicovani_nastaveni.h"
#include "ui/exercise_catalogue.h"

using namespace engine;

void procvicovani_parent::on_create() {
  button_parent::on_create();
  paper_ = engine().assets().sprite("spr_paper");
  level_font_ = engine().assets().font("H4");
  // Exercise 1's picture is only a fallback: one that is already set is kept.
  if (category_sprite < 0) category_sprite = engine().assets().sprite(exercise_picture(1));
}

void procvicovani_parent::from_catalogue(const exercise_entry& entry) {
  category_id = entry.id;
  category_text = entry.name;
  category_diff = entry.level;
  category_colour = entry.tint;
  category_sprite = engine().assets().sprite(exercise_picture(entry.id));
  category_basic = entry.basic;
  // The basic exercise's tile is larger, and so is its touch area.
  scale_x = scale_y = category_basic ? 1.1f : 1.0f;
}

void procvicovani_parent::on_update() {
  // Every part is drawn relative to y, so the whole tile rises by one unit per update.
  if (button_select) y -= 1;
}

void procvicovani_parent::action() {
  const exercise_entry* entry = catalogue_entry(category_id);
  // An id without a row still opens the screen, with no options.
  open_settings(engine(), category_id, category_text, category_sprite, entry ? entry->options : std::vector<setting_option>{}, 0);
}

void procvicovani_parent::on_draw() {
  Gfx& gfx = engine().gfx();
  bool basic = category_basic;
  gfx.sprite(sprite, 0, x, y, SpriteStyle{scale_x, scale_y, 0, category_colour, alpha});
  gfx.sprite(paper_, 0, x, y + 35, SpriteStyle{0.8f, 0.7f, 0, c_white, alpha});
  TextStyle name;
  name.font = button_font;
  name.halign = HAlign::center;
  name.valign = VAlign::middle;
  name.colour = rgb(0x001938);
  name.alpha = (basic ? 0.9f : 0.8f) * alpha;
  // The larger tile needs its name 25 higher and its level text 15 lower.
  float name_y = basic ? y - 265 : y - 240;
  gfx.text(x, name_y, category_text, name);
  // The second pass, shifted by (2, 1), thickens the strokes.
  gfx.text(x + 2, name_y + 1, category_text, name);
  gfx.sprite(category_sprite, 0, x, y + 40, SpriteStyle{1, 1, 0, c_white, alpha});
  TextStyle level = name;
  level.font = level_font_;
  level.alpha = alpha;
  gfx.text(x, basic ? y + 315 : y + 300, category_diff, level);
}
