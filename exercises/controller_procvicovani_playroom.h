#pragma once
// The exercise host: every exercise runs under it on the screen procvicovani_playroom.
// It creates the exercise's controller and the top-bar buttons, shows the title with
// the star row, turns the exercise's reports into stars (restarting the screen for each
// task), and shows the result panel after the fifth report.
//
// Exercises report through exercises/task_report.h (solved with a delay, skipped, a
// progress step); the writing judge arms timer_offer_skip after its third failure.
#include <string>

#include "engine/engine.h"

struct extra_button;

class controller_procvicovani_playroom : public engine::Instance {
 public:
  static constexpr int timer_task_solved = 0;    // playroom_task_solved
  static constexpr int timer_next_task = 1;      // playroom_next_task
  static constexpr int timer_finish = 2;         // playroom_finish
  static constexpr int timer_offer_skip = 4;     // playroom_offer_skip
  static constexpr int timer_star_burst = 8;     // playroom_star_burst
  static constexpr int timer_task_skipped = 10;  // playroom_task_skipped
  static constexpr int timer_task_prompt = 3;    // a task without a prompt of its own gets its exercise's
  static constexpr int task_prompt_wait = 3;     // frames: the exercise sets its task up in its first ones

  std::string exercise_name;
  bool playroom_win = false;
  bool playroom_task_over = false;  // this task has reported: its items no longer prompt
  int playroom_stars = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  void create_extra_button(const extra_button& extra);
  void prompt_if_silent();
  void task_solved();
  void task_skipped();
  void star_burst();
  void offer_skip();
  void finish();
  void draw_stars(float x0, float y, float spacing, float scale);
  engine::SpriteId star_ = -1, star_empty_ = -1;
};

// The achievement earned by finishing an exercise, by exercise id (-1 for none).
int exercise_achievement(int exercise_id);
// The result panel's message for a number of earned stars.
const char* result_message(int stars);
