#pragma once
// The game's two content tables per base letter: the picture words (two nouns with a
// picture and a spoken clip; one for Q, which no second word a child knows holds) and
// the letter words (words to find a letter in). Read once at start-up from the
// installed files.
#include <array>
#include <map>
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
  std::array<std::vector<picture_word>, 26> picture_words{};  // by letter index, at most two
  std::array<std::vector<std::string>, 26> letter_words{};      // upper case, no diacritics
  // The marked letters and CH, by their capital ("Č", "CH"): one picture word each, and
  // letter words with their marks.
  std::map<std::string, picture_word, std::less<>> marked_picture_words;
  std::map<std::string, std::vector<std::string>, std::less<>> marked_letter_words;
};

// The tables of the run (empty until loaded).
const content_tables& tables();

// A letter's first picture word, any of the 42 (either case); nullptr for none.
const picture_word* first_picture_word(std::string_view letter);
// A letter's letter words, any of the 42; empty for none.
const std::vector<std::string>& letter_words_of(std::string_view letter);

// The clip that says a letter word ("KOZA" is word_koza, "MÍČ" word_mic), or -1.
engine::SoundId letter_word_clip(engine::Engine& e, std::string_view word);

// Reads both tables; a missing or malformed row is reported and left empty.
void load_content_tables(engine::Engine& e);
