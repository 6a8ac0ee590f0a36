#pragma once
// A target of the shooting range: hidden until its pop-up delay has passed, then a ringed
// disc with a letter that answers one tap, right or wrong, for its whole volley.
#include <string>

#include "tournament/fight_piece.h"

class fight_target : public fight_piece {
 public:
  static constexpr float radius = 125;

  std::string target_ltr;
  std::string target_true;
  int show_of = 20;
  int target_state = 0;  // 0 waiting, 1 hit right, 2 hit wrong
  bool lock = true;      // until it has popped up, and once its volley is answered

  void on_create() override;
  void on_update() override;
  void on_press() override;
  void on_draw() override;
};
