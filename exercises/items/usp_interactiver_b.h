#pragma once
// A balloon with a letter, rising and swaying, tapped in flight (on the press). A right
// balloon bursts and is one progress step; a wrong one turns dark red and floats on.
#include <string>
#include <vector>

#include "exercises/exercise_items.h"

class usp_interactiver_b : public exercise_item {
 public:
  static constexpr int timer_sway = 0;

  std::string bl_text;
  bool bl_true = false;
  bool lock = false;
  float bl_alpha = 100;
  float bl_scale = 100;
  bool bl_motion = false;
  float bl_motion_x = 0;

  void on_create() override;
  void on_update() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_draw() override;
};

// Launches a balloon from below the right-hand side: with even chance the sought letter or
// another one, never the letter of the balloon before (exercise_last_exer), which it then
// becomes. So right balloons never come back to back.
usp_interactiver_b* launch_letter_balloon(engine::Engine& e, const std::string& sought);
// The same among the 42 letters: a wrong balloon is often a marked twin of the sought
// letter that `twins_from` holds (č among c's).
usp_interactiver_b* launch_letter_balloon(engine::Engine& e, const std::string& sought, const std::vector<std::string>& twins_from);
