#pragma once
// The parent's sound, part by part: every clip is voice (what is spoken: prompts,
// letters, words, syllables, the thanks), an effect (clicks, answers, stars, pops) or
// music, and each part is on or off with a volume of its own.
#include <string_view>

#include "engine/engine.h"

enum class zvuk_cast { hlas = 1, efekty = 2, hudba = 3 };

// Which part a clip belongs to, by its name.
zvuk_cast cast_klipu(std::string_view clip);

// Sorts every clip of the assets into its part and sets each part's level from the
// child's settings; again after every change of them.
void apply_sound_levels(engine::Engine& e);
