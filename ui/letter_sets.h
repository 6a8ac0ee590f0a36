#pragma once
// Which letter set the letter picker edits: the letter exercises (5 to 8) have a set of
// their own; every other exercise uses the word exercises' set.
#include <string>

bool is_letter_exercise(int exercise_id);
std::string& edited_letter_set();
