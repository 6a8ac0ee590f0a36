#pragma once
// A letter's large illustration beside an exercise's caption: the letter and the picture
// of its first picture word.
#include <string_view>
#include <utility>

#include "engine/engine.h"

void draw_letter_illustration(engine::Engine& e, int letter_index, float x, float y, float scale = 1);
// The same for any of the 42 letters (Č, CH, …) by its capital.
void draw_letter_illustration(engine::Engine& e, std::string_view letter, float x, float y, float scale = 1);
// A letter's picture in the lettering of the letter pictures: the sprite and its frame,
// any of the 42; {-1, 0} for none.
std::pair<engine::SpriteId, int> letter_picture(engine::Engine& e, std::string_view letter);
