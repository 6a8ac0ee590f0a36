#pragma once
// The game's two content tables per base letter: the picture words (two nouns with a
// picture and a spoken clip) and the letter words (words to find a letter in). Read
// once at start-up from the installed files.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

struct picture_word {
  std::string word;                  // as shown: "Auto", "Hot dog"
  engine::SpriteId picture = -1;
  engine::SoundId clip = -1;
};

struct content_tables {
  std::array<std::array<picture_word, 2>, 26> picture_words{};  // by letter index
  std::array<std::vector<std::string>, 26> letter_words{};      // upper case, no diacritics
};

// The tables of the run (empty until loaded).
const content_tables& tables();

// The clip that says a letter word ("KOZA" is word_koza), or -1.
engine::SoundId letter_word_clip(engine::Engine& e, std::string_view word);

// Reads both tables; a missing or malformed row is reported and left empty.
void load_content_tables(engine::Engine& e);
