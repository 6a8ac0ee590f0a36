#pragma once
// What the exercise host needs to know of the exercises' objects: which are exercise items
// that the result panel clears away.
#include "engine/engine.h"

// The parent kind of every item an exercise places for the child (answer cards, letter
// tiles, balloons, the writing kit): the result panel removes them all.
class exercise_item : public engine::Instance {};

// The writing judge's parent kind: the continue button in its judging role arms its
// timer_judge to have the drawing judged.
class writing_judge : public exercise_item {
 public:
  static constexpr int timer_judge = 0;
};

// Removes every exercise item still on the screen.
void remove_exercise_items(engine::Engine& e);

// Is the result panel up? An exercise's controller outlives its last task (it goes with
// the screen), but nothing of that task belongs on the panel: no caption, no new balloon.
bool result_panel_shown(const engine::Engine& e);

// Has the task on the screen reported (solved or skipped), or the panel come up? Then its
// items stay quiet: nothing of a finished task is said after its star.
bool task_over(const engine::Engine& e);
