#pragma once
// The tournament's draggable letter: picked up by a press, carried by the finger, and
// dropped wherever it is let go, which reports it to its game (its commander).
#include <string>

#include "tournament/fight_piece.h"

class pismenko_fg : public fight_piece {
 public:
  static constexpr int depth_resting = -11;
  static constexpr int depth_held = -30;

  std::string exercise_text = "-";
  engine::InstanceId commander = 0;
  bool exercise_hodl = false;
  bool lock = false;
  int drc = 0;  // 0 black, 1 red after a wrong drop

  void on_create() override;
  void on_press() override;
  void on_update() override;
  void on_release_anywhere() override;
  void on_draw() override;
  void round_results_in() override { lock = true; }

  // Back to where it was created, no longer held.
  void go_home();

 private:
  float home_x_ = 0, home_y_ = 0;
};
