#pragma once
// The one way anything the child does with a letter reaches the letter record: each
// judgement of an answer, each writing pass, each letter shown and said makes one call
// here, with the letters in the form the screen has them (either case, "ch" too).
#include <string_view>

// An answer where `sought` was asked for and `taken` was chosen; `right` as the screen
// judged it (a wrong case of the right letter is wrong, and counts against `sought`
// without naming another letter). Nothing when no letter was sought.
void record_answer(std::string_view sought, std::string_view taken, bool right);
// A writing pass of the letter; strict when the stricter check judged it.
void record_traced(std::string_view letter, bool strict);
// The letter was shown and said, or a task named it.
void record_met(std::string_view letter);
