#pragma once
// The demonstration: a pen that writes the letter over the model stroke by stroke along
// its stored path, leaving a trail, then fades away with the trail. The pen steers
// rather than jumps, so curves come out round; a stroke's end lifts it to the next one.
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_items.h"
#include "exercises/writing_kit/writing_strokes.h"

class ai_shower : public exercise_item {
 public:
  static constexpr int timer_begin = 0;
  static constexpr int timer_advance = 1;
  static constexpr int begin_delay = 3;
  static constexpr float pen_speed = 5;       // pixels a frame
  static constexpr float turn_limit = 10;     // degrees a frame
  static constexpr float arrive_distance = 5; // the target counts as reached this close
  static constexpr float fade_step = 0.01f;

  static constexpr int status_waiting = -1;
  static constexpr int status_writing = 1;
  static constexpr int status_finished = 2;

  int shower_letter = 0;
  int shower_center_offset = 350;
  const stroke_table& shower_points = stroke_paths();
  std::vector<engine::Vec2> shower_points_select;
  int shower_status = status_waiting;
  float shower_path_next_x = 0, shower_path_next_y = 0;
  int dir_reset = 0;
  bool show_pen = false;
  float shower_hider_al = 1;
  float direction = 0;  // heading in degrees, screen axes (y down)

  void on_create() override;
  void on_timer(int timer) override;
  void on_update() override;
  void on_draw() override;

 private:
  void begin();
  void advance();
  void write_step();
  void fade_step_once();
  engine::Vec2 origin_{0, 0};
  std::vector<engine::InstanceId> trail_;
  bool lifted_ = false;  // between strokes: the pen stays put for the frame
};
