#pragma once
// The two letter sets and their "all letters" flags. An exercise's row says which set it
// avoids; the picker, the settings screen and the exercises all reach the set through
// here, so they always agree on it.
#include <string>

#include "ui/exercise_catalogue.h"

// The letters an exercise of this kind must avoid.
std::string& excluded_letters(letter_set_kind kind);
// Its "use every letter" flag (1: the set is ignored).
int& all_letters_flag(letter_set_kind kind);
// The set of an exercise's row; the word exercises' set for no row (a story, say).
letter_set_kind letter_set_of(const exercise_entry* entry);
// The set the chosen exercise uses: the one the letter picker edits.
letter_set_kind selected_letter_set();
std::string& edited_letter_set();
