#pragma once
// The word list: read once at start-up from the installed files.
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "language/word_list.h"  // is_valid_utf8
#include "language/word_pool.h"

// Fills words and words_count from "spell.dll". A missing file is reported to the
// parent with a message box; the list then stays empty and the game goes on.
void speller_load(engine::Engine& e, word_pool& pool);

// A random word of the list that fits: length n (mode 0 at most, 1 exactly, 2 at
// least), only words without diacritics unless dia is 0, and the child's letter set.
// In failsafe mode the list is walked in order instead. "" when none was found.
std::string speller_find_word(engine::Engine& e, word_pool& pool, int n, int dia = 1, int mode = 1);

// Single-word mode (whole_list false): does the word fit the letter set? Whole-list
// mode: does the list hold at least five words that fit (and, with dia, that have no
// accented letters)?
bool check_poscomb(word_pool& pool, bool whole_list = true, std::string_view word = {}, bool dia = false);
