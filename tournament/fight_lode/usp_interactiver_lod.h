#pragma once
// A boat with a letter, sailing left and bobbing on the waves. A tap answers once: green
// and a right result when it carries the letter to find, dark red and a wrong one if not.
#include <string>

#include "tournament/fight_piece.h"

class usp_interactiver_lod : public fight_piece {
 public:
  static constexpr int timer_bob = 0;
  static constexpr int bob_every = 120;

  std::string bl_text;
  bool bl_true = false;
  float bl_alpha = 100;
  float bl_scale = 100;
  bool bl_motion = false;
  float bl_motion_x = 0;
  bool bl_lock = false;

  void on_create() override;
  void on_update() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_draw() override;
  // Those on the water sail on, locked, until the screen restarts.
  void round_results_in() override { bl_lock = true; }
};
