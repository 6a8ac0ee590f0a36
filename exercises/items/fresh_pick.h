#pragma once
// A new task never repeats the letter, syllable or word of the one before
// (exercise_last_exer). Every exercise draws through here, so the rule is kept alike
// everywhere and no draw can spin for ever when the settings leave only one choice.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/exercise_catalogue.h"

// Draws until the pick differs from the last one, at most max_fresh_draws times more;
// then the pick stands even if it repeats (a set of one letter has nothing else to
// give). The pick becomes the new last one.
inline constexpr int max_fresh_draws = 1000;
std::string fresh_pick(const std::function<std::string()>& draw);

// One capital for a task of an exercise that uses `set`: any letter with "all letters",
// else one the parent left in.
std::string draw_letter(engine::Engine& e, letter_set_kind set);

// ---- The marked letters (Č, Ř, Š, …, CH), where an exercise's option asks for them.
// The task's letter of an exercise: as draw_letter with the option off; with it on, one
// of the 42 the settings leave in.
std::string draw_task_letter(engine::Engine& e, const exercise_entry* entry);
// A letter that is not `sought`, for a wrong answer among the 42: half the time one of
// its marked twins that `twins_from` holds (so a child tells c from č), else any other
// but a twin `twins_from` lacks.
std::string wrong_marked_letter(engine::Engine& e, const std::string& sought, const std::vector<std::string>& twins_from);
