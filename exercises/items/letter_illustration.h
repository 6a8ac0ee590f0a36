#pragma once
// A letter's large illustration beside an exercise's caption: the letter and the picture
// of its first picture word.
#include "engine/engine.h"

void draw_letter_illustration(engine::Engine& e, int letter_index, float x, float y, float scale = 1);
