#pragma once
// The two letter sets and their "all letters" flags. An exercise's row says which set it
// avoids; the picker, the settings screen and the exercises all reach the set through
// here, so they always agree on it.
#include <string>
#include <string_view>
#include <vector>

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

// ---- The marked letters (Č, Ř, Š, …, CH): an option of the exercises that pick single
// letters, each exercise with its own switch.
// The switch of an exercise id (1..11), or the tournament's for its rounds (1000 and
// on); nullptr for one that has none.
int* marked_letters_flag(int exercise_id);
// Whether an exercise's letters are the 42 of the alphabet now (its option is ticked).
bool marked_letters_on(const exercise_entry* entry);
// The marked letters the parent left out of the letter exercises (capitals, CH as one).
bool marked_letter_excluded(std::string_view capital);
void set_marked_letter_excluded(std::string_view capital, bool excluded);
// The letters a task may draw from, in alphabet order: A..Z, or the 42 with `marked`; the
// parent's choices removed unless `every` (the "all letters" box) is ticked.
std::vector<std::string> letter_pool(bool marked, letter_set_kind set, bool every);
// The pool of an exercise as its settings stand.
std::vector<std::string> letters_in_use(const exercise_entry* entry);
