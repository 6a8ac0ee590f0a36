#include "exercises/task_report.h"

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"

void report_task_solved(engine::Engine& e, int delay) {
  if (auto* host = e.first<controller_procvicovani_playroom>())
    host->set_timer(controller_procvicovani_playroom::timer_task_solved, delay);
}

void report_task_skipped(engine::Engine& e) {
  if (auto* host = e.first<controller_procvicovani_playroom>())
    host->set_timer(controller_procvicovani_playroom::timer_task_skipped, 1);
}

void report_progress_step(engine::Engine& e) {
  if (auto* next = e.first<button_preskocit_dalsi>()) next->set_timer(button_preskocit_dalsi::timer_progress_step, 1);
}
