#pragma once
// The one way an exercise (its controller or any of its items) tells the host how a task
// went: solved, skipped, or a step of the continue button's progress. The host turns a
// report into a star and the next task; nothing else arms the host's timers.
#include "engine/engine.h"

// The task is solved: the host gives its star after `delay` frames.
void report_task_solved(engine::Engine& e, int delay = 1);
// The task is skipped: an empty star, the next task at once.
void report_task_skipped(engine::Engine& e);
// One step of the continue button's progress (progress mode; its row or the exercise
// sets the step's size).
void report_progress_step(engine::Engine& e);
// Sets the size of the continue button's progress steps, for an exercise whose task
// decides how many there are.
void set_progress_step(engine::Engine& e, float step);
// Frees the continue button for the star; `lit` shows it at full strength again.
void free_continue_button(engine::Engine& e, bool lit = false);
// The writing judge passed the letter: the continue button reports the task again,
// captioned "Pokračovat", and is free.
void continue_after_judging(engine::Engine& e);
// Offers the skip button in the top bar (the host puts it there).
void report_skip_offered(engine::Engine& e);
