#include "exercises/items/letter_illustration.h"

#include "language/content_tables.h"

using namespace engine;

void draw_letter_illustration(Engine& e, int letter_index, float x, float y, float scale) {
  if (letter_index < 0 || letter_index > 25) return;
  Gfx& gfx = e.gfx();
  gfx.sprite(e.assets().sprite("spr_letters"), letter_index, x - 110 * scale, y, SpriteStyle{scale, scale});
  const picture_word& w = tables().picture_words[static_cast<std::size_t>(letter_index)][0];
  gfx.sprite(w.picture, 0, x + 150 * scale, y + 10 * scale, SpriteStyle{0.9f * scale, 0.9f * scale});
}
