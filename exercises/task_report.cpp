/*
 * Passes reports on by arming a timer on the host or the continue button, or by setting the
 * button's fields directly. The target is looked up by type at each call, and a report that finds
 * none is dropped silently.
 */
#include "exercises/task_report.h"

#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"

void report_task_solved(engine::Engine& e, int delay) {
  // The host acts in its own timer event, not inside the caller's code.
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

void set_progress_step(engine::Engine& e, float step) {
  if (auto* next = e.first<button_preskocit_dalsi>()) next->button_progress = step;
}

void free_continue_button(engine::Engine& e, bool lit) {
  if (auto* next = e.first<button_preskocit_dalsi>()) {
    next->button_lock = false;
    // Without lit the alpha is left alone, so a dimmed button is unlocked but stays dim.
    if (lit) next->alpha = 1;
  }
}

void continue_after_judging(engine::Engine& e) {
  if (auto* next = e.first<button_preskocit_dalsi>()) {
    next->button_special_stage = 0;
    next->button_text = "Pokračovat";
    next->button_lock = false;
  }
}

void report_skip_offered(engine::Engine& e) {
  if (auto* host = e.first<controller_procvicovani_playroom>())
    host->set_timer(controller_procvicovani_playroom::timer_offer_skip, 1);
}
