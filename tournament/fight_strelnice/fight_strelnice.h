#pragma once
// The shooting range, the first round's game: a letter is named, three targets with
// different letters pop up on a meadow, and the child taps the one with that letter.
// Each volley is one result for the match; a new volley follows until the round has
// its three.
#include <string>
#include <vector>

#include "tournament/fight_piece.h"

class fight_target;

class fight_strelnice : public fight_piece {
 public:
  static constexpr int timer_volley = 0;
  static constexpr int timer_clear = 1;
  static constexpr int clear_after = 100;  // the hit targets stay this long
  static constexpr int volley_pause = 30;  // then the next volley after this pause

  std::vector<std::string> shoot_ltr;
  std::vector<std::string> shoot_select;
  std::string taget_select;
  bool volley_answered = false;  // the volley on the meadow has had its one report

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

  // A target of this volley was tapped: the volley's one report.
  void hit(fight_target& target);

 private:
  void volley();
  engine::SpriteId meadow_ = -1;
};
