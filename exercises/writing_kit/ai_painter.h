#pragma once
// The writing judge. It owns the drawing area: while the pointer is held inside it, it
// lays one ink dot per frame of movement. Asked to judge (timer_judge, armed by the
// continue button), it probes a 55 x 45 grid 15 apart: ink on the model counts for the
// child, ink off the model against, and the score is their difference over the model's
// share of the grid. 40 % passes and freezes the tracing; a failure wipes the ink for a
// fresh try, and the third failure of a task has the host offer the skip button.
// Beside the grid it reads the tracing stroke by stroke (stroke_reading): a failure then
// blinks the stroke to write again and says what to do, and the stricter check, where the
// creator asks for it, also wants every stroke written and little ink off the letter.
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_items.h"
#include "exercises/writing_kit/ai_pen.h"
#include "exercises/writing_kit/stroke_reading.h"

class ai_painter : public writing_judge {
 public:
  static constexpr int timer_clear = 1;           // wipes the ink after a failure
  static constexpr int timer_start = 2;           // places the model
  static constexpr int timer_demonstration = 11;  // starts the demonstration pen
  static constexpr int start_delay = 1;
  static constexpr int demonstration_delay = 60;

  static constexpr float area_width = 800, area_height = 700;
  static constexpr int max_ink = 500;
  // A new dot needs the finger half a dot's radius from the last one: the dots still
  // overlap into a whole line (no probe of the grid falls between them), and the slowest,
  // shakiest careful tracing of any letter stays well inside the 500 dots.
  static constexpr float min_ink_step = ai_pen::dot_radius / 2;
  static constexpr float no_ink = -1e6f;  // ai_last_ink while no dot is laid
  static constexpr double pass_rate = 40;
  static constexpr int failures_before_skip = 3;
  static constexpr int skip_offered = -1000;  // ai_fail once the skip is offered: never again this task

  static constexpr int depth_model = 50;
  static constexpr int depth_ink = 40;
  static constexpr int depth_demonstration = -1100;  // in front of everything, the particles (-1000) too

  // The spoken hints after a failure: a stroke left unwritten, or ink off the letter.
  static constexpr std::string_view clip_stroke_missing = "dokresli_tuhle_caru";
  static constexpr std::string_view clip_off_the_letter = "drz_se_sede_cary";
  static constexpr int hint_lead_in = 15;  // a breath after "Zkus to ještě jednou"

  bool ai_demonstrate = false;  // the creator's say: a pen first shows how the letter is written
  bool ai_strict = false;       // the creator's say: the stricter check of the strokes
  float ai_start_x = 0, ai_start_y = 0;
  int ai_jumps = 55;
  int ai_distance = 15;
  int actor_correct = 0;
  std::vector<int> ai_points_res;
  double ai_rate = 0;
  bool ai_lock = false;
  int ai_fail = 0;
  engine::Vec2 ai_last_ink{no_ink, no_ink};  // the last dot laid
  stroke_reading ai_reading;                  // the last judgement's stroke by stroke

  void on_create() override;
  void on_timer(int timer) override;
  void on_hold_anywhere() override;

  // Where the model stands for the current drawing area.
  float model_x() const;
  float model_y() const;
  int grid_rows() const { return ai_jumps - 10; }

 private:
  void place_model();
  void start_demonstration();
  void judge();
  void passed();
  void failed();
  void show_reason();
  engine::InstanceId model_ = 0;
};
