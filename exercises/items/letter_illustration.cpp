/*
 * Draws a letter's picture with its first picture word to the right. The index form turns 0 to 25
 * into A to Z and passes on to the form that takes a capital.
 */
#include "exercises/items/letter_illustration.h"

#include <algorithm>

#include "language/content_tables.h"
#include "language/czech_alphabet.h"

using namespace engine;

void draw_letter_illustration(Engine& e, int letter_index, float x, float y, float scale) {
  if (letter_index < 0 || letter_index > 25) return;
  draw_letter_illustration(e, std::string(1, static_cast<char>('A' + letter_index)), x, y, scale);
}

std::pair<SpriteId, int> letter_picture(Engine& e, std::string_view letter) {
  const alphabet_letter* l = find_alphabet_letter(letter);
  if (!l) return {-1, 0};
  // An unmarked letter's frame is its distance from 'A', so C gives 2.
  if (!is_marked_letter(l->capital)) return {e.assets().sprite("spr_letters"), l->capital[0] - 'A'};
  const auto& marked = marked_letters();
  // The position in marked_letters() is the frame number, so that list and the sprite's frames
  // must keep the same order.
  auto at = std::find(marked.begin(), marked.end(), l);
  return {e.assets().sprite("spr_letters_hacky"), static_cast<int>(at - marked.begin())};
}

void draw_letter_illustration(Engine& e, std::string_view letter, float x, float y, float scale) {
  auto [sprite, frame] = letter_picture(e, letter);
  const picture_word* w = first_picture_word(letter);
  // Both pictures are needed; if either is missing, nothing is drawn.
  if (sprite < 0 || !w) return;
  Gfx& gfx = e.gfx();
  gfx.sprite(sprite, frame, x - 110 * scale, y, SpriteStyle{scale, scale});
  gfx.sprite(w->picture, 0, x + 150 * scale, y + 10 * scale, SpriteStyle{0.9f * scale, 0.9f * scale});
}
