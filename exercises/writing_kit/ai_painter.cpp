/*
 * Collects the child's ink, scores it against the model and reacts to the result. Timers drive the
 * order: the start timer places the model, a later one may start the demonstration, and the judge
 * timer runs judge, which ends in passed or failed. A failure arms the clear timer and leaves the
 * area open for another try, while a pass locks it. The verdict text goes to whichever
 * writing_feedback controller is present.
 */
#include "exercises/writing_kit/ai_painter.h"

#include <algorithm>
#include <cstdio>

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "exercises/button_preskocit.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_pen.h"
#include "exercises/writing_kit/ai_shower.h"
#include "exercises/writing_kit/ai_tester.h"
#include "exercises/writing_kit/writing_feedback.h"
#include "exercises/task_report.h"
#include "language/sound_system.h"

using namespace engine;

namespace {
// The ink index's cells: a dot (radius 29) spans at most three a side.
constexpr float ink_cell = 32;
// Ink off the letter is ink outside the model's band.
static_assert(stroke_reading::off_distance == ai_ghost::pen_radius);

std::string rate_text(double rate) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16g %%", rate);
  return buffer;
}
}  // namespace

void ai_painter::on_create() {
  const global_state& g = global();
  ai_start_x = g.display_width / 2 + 50;
  ai_start_y = g.display_height / 2 - 200;
  actor_correct = g.param_ltr;
  visible = false;  // the model and the ink are what is seen
  // The model is placed from the timer and not here, which leaves the creator time to change the
  // letter and the area's position.
  set_timer(timer_start, start_delay);
}

float ai_painter::model_x() const {
  // Half of 55 steps of 15 is 412.5; the cast comes before the division to keep the half.
  return ai_start_x + static_cast<float>(ai_jumps * ai_distance) / 2;
}

float ai_painter::model_y() const {
  // The probes run down 45 rows, from 0 to 660, and 55 * 12 / 2 = 330 is their middle.
  return ai_start_y + static_cast<float>(ai_jumps * (ai_distance - 3)) / 2;
}

void ai_painter::on_timer(int timer) {
  switch (timer) {
    case timer_judge:
      judge();
      break;
    case timer_clear:
      engine().destroy_all<ai_pen>();
      engine().destroy_all<ai_tester>();
      // Without this reset, ink begun again near the last wiped dot would be taken for no
      // movement.
      ai_last_ink = {no_ink, no_ink};
      break;
    case timer_start:
      place_model();
      break;
    case timer_demonstration:
      start_demonstration();
      break;
    default:
      break;
  }
}

void ai_painter::place_model() {
  // The id is kept instead of a pointer, so a model that has gone is found as null.
  model_ = engine().create<ai_ghost>(model_x(), model_y(), depth_model, actor_correct)->id();
  set_timer(timer_demonstration, demonstration_delay);
}

void ai_painter::start_demonstration() {
  // Asked here, when the timer fires, so the creator can still set the flag after creating the
  // judge.
  if (!ai_demonstrate) return;
  engine().create<ai_shower>(0, 0, depth_demonstration)->shower_letter = actor_correct;
}

void ai_painter::on_hold_anywhere() {
  if (ai_lock) return;
  const Pointer& p = engine().pointer();
  Vec2 at{p.room_x, p.room_y};
  bool inside = at.x >= ai_start_x && at.x <= ai_start_x + area_width && at.y >= ai_start_y &&
                at.y <= ai_start_y + area_height;
  // One dot per frame of movement: a fast stroke leaves gaps, as a quick pen would.
  float dx = at.x - ai_last_ink.x, dy = at.y - ai_last_ink.y;
  // Measured from the last dot laid, not the last frame, so slow movement adds up: at 5 a frame
  // the third frame reaches 15 and passes the 14.5 needed. The far-off no_ink value lets the first
  // dot through.
  bool moved = dx * dx + dy * dy >= min_ink_step * min_ink_step;
  if (inside && moved && engine().count<ai_pen>() < max_ink) {
    engine().create<ai_pen>(at.x, at.y, depth_ink);
    ai_last_ink = at;
  }
}

void ai_painter::judge() {
  Engine& e = engine();
  ai_points_res.clear();
  ShapeIndex ink(ink_cell);
  int n = 0;
  // The grid has 55 * 45 = 2475 probes and there may be 500 dots, so the dots are indexed by place
  // first.
  for (const ai_pen* dot : e.each<ai_pen>()) ink.add(n++, dot->world_shape());
  const auto* model = dynamic_cast<const ai_ghost*>(e.find(model_));
  ai_tester* probe = e.create<ai_tester>(ai_start_x, ai_start_y, depth);
  for (int i = 0; i < grid_rows(); ++i)
    for (int j = 0; j < ai_jumps; ++j) {
      probe->x = ai_start_x + static_cast<float>(ai_distance * j);
      probe->y = ai_start_y + static_cast<float>(ai_distance * i);
      int found = probe->ai_test(ink, model);
      if (found != ai_tester::result_nothing) ai_points_res.push_back(found);
    }
  probe->destroy();

  int hits = array_calculator(ai_points_res, ai_tester::result_hit);
  int strays = array_calculator(ai_points_res, ai_tester::result_stray);
  int model_count = hits + array_calculator(ai_points_res, ai_tester::result_missed);
  // A model that covers no grid point cannot be traced: it scores nothing.
  ai_rate = model_count > 0 ? 100.0 * std::max(hits - strays, 0) / model_count : 0;
  log_line(rate_text(ai_rate));

  std::vector<Vec2> dots;
  for (const ai_pen* dot : e.each<ai_pen>()) dots.push_back({dot->x, dot->y});
  // Read even when the strict check is off, because show_reason picks its hint from it after a
  // failure.
  ai_reading = read_strokes(model ? model->strokes() : std::vector<std::vector<Vec2>>{}, dots);
  bool strict_ok = !ai_strict || ai_reading.strict_pass();
  if (ai_strict) log_line(std::string("Strokes: ") + (strict_ok ? "all written" : "not yet"));
  if (ai_rate >= pass_rate && strict_ok) passed();
  else failed();
}

void ai_painter::passed() {
  Engine& e = engine();
  e.destroy_all<button_preskocit>();
  continue_after_judging(e);
  sound(e, "true");
  ai_lock = true;
  // Ends a hint still blinking from an earlier failed try.
  if (auto* model = dynamic_cast<ai_ghost*>(e.find(model_))) model->ai_highlight_off();
  if (auto* controller = e.first<writing_feedback>()) {
    silence_speech(e);  // the verdict cuts a prompt still being said
    speak(e, "vyborne", 1);
    controller->exercise_text_special = "Výborně!";
    controller->exercise_text_special_colour = rgb(0x808000);
  }
}

void ai_painter::failed() {
  Engine& e = engine();
  set_timer(timer_clear, 1);
  free_continue_button(e);
  sound(e, "false");
  // The skip is offered on exactly the third failure; the jump to -1000 then puts the following
  // ones far below that count.
  if (++ai_fail == failures_before_skip) {
    report_skip_offered(e);
    ai_fail = skip_offered;
  }
  if (auto* controller = e.first<writing_feedback>()) {
    silence_speech(e);
    speak(e, "zkus_to_jeste_jednou", 1);
    controller->exercise_text_special = "Zkus to ještě jednou";
    controller->exercise_text_special_colour = rgb(0x800000);
  }
  // Comes last, since silence_speech above would cut off the hint.
  show_reason();
}

void ai_painter::show_reason() {
  Engine& e = engine();
  auto* model = dynamic_cast<ai_ghost*>(e.find(model_));
  if (!model) return;
  // Ink off the letter lights the whole model; otherwise the stroke with the least ink on it is
  // lit.
  if (ai_reading.reason() == stroke_reading::reason_kind::off_the_letter) {
    model->ai_highlight(ai_ghost::highlight_whole);
    speak(e, clip_off_the_letter, hint_lead_in);
  } else {
    model->ai_highlight(ai_reading.least_covered());
    speak(e, clip_stroke_missing, hint_lead_in);
  }
}
