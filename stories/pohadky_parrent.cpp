/*
 * Shows a story as a book on a tinted tile and passes its id, title and cover to the settings
 * screen when chosen. from_catalogue has to run after creation, or the tile keeps its placeholder
 * values.
 */
#include "stories/pohadky_parrent.h"

#include "stories/story_catalogue.h"
#include "ui/controller_procvicovani_nastaveni.h"

using namespace engine;

void pohadky_parrent::on_create() {
  button_parent::on_create();
  book_ = engine().assets().sprite("spr_book");
}

void pohadky_parrent::from_catalogue(const story_entry& story) {
  category_id = story.id();
  category_text = story.title;
  category_colour = story.tint;
  category_sprite = engine().assets().sprite(story.cover);
}

void pohadky_parrent::on_update() {
  // Lifts the tile by 1 at each update while it is chosen, which is why at_rest is false then.
  if (button_select) y -= 1;
}

void pohadky_parrent::action() {
  open_settings(engine(), category_id, category_text, category_sprite, {setting_option::only_capitals}, 1);
}

void pohadky_parrent::on_draw() {
  Gfx& gfx = engine().gfx();
  gfx.sprite(sprite, 0, x, y, SpriteStyle{scale_x, scale_y, 0, category_colour, alpha});
  gfx.sprite(book_, 0, x, y + 50, SpriteStyle{1, 1, 0, c_white, alpha});
  TextStyle title;
  title.font = button_font;
  title.halign = HAlign::center;
  title.valign = VAlign::middle;
  title.colour = rgb(0x001938);
  title.alpha = 0.8f * alpha;
  // Drawn twice, 2 across and 1 down apart, to thicken the strokes.
  gfx.text(x + 15, y - 240, category_text, title);
  gfx.text(x + 17, y - 239, category_text, title);
  gfx.sprite(category_sprite, 0, x + 15, y + 50, SpriteStyle{1, 1, 0, c_white, alpha});
}
