#pragma once
// What every exercise's controller is: an instance the host creates for each task, which
// tells the host how the task went in the one way of task_report (its items report the
// same way, through the free functions).
#include "engine/engine.h"
#include "exercises/task_report.h"

class exercise_controller : public engine::Instance {
 protected:
  // The task is solved: its star after `delay` frames.
  void report_solved(int delay = 1) { report_task_solved(engine(), delay); }
  // The task is skipped: an empty star, the next task at once.
  void report_skipped() { report_task_skipped(engine()); }
  // One step of the continue button's progress.
  void report_progress() { report_progress_step(engine()); }
};
