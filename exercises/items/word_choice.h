#pragma once
// How the word exercises choose the word of a task: a word of the child's level that
// differs from the last task's, the level raised (only inside the search) and finally
// the whole list walked in order when the level gives none; and the case rule.
#include <string>

#include "engine/engine.h"

// The attempts at one level before the search moves on.
inline constexpr int word_choice_attempts = 50;

// The word as the list holds it, stored as the last task's word (exercise_last_exer).
// When every way failed it is the last word found, which then repeats the previous
// task's word, or "" when nothing fits at all.
std::string choose_word(engine::Engine& e);

// With "capitals only" the whole word in capitals; otherwise its first letter only.
std::string case_rule(const std::string& word);
