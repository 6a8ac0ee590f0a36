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
