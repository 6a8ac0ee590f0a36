#pragma once
// Boats, the second round's game: a letter is named, boats with letters sail from right
// to left over the waves, and the child taps the boats that carry it. Every tapped boat
// is one result; boats keep coming, one every 600 frames, until the match stops them.
#include <string>
#include <vector>

#include "tournament/fight_piece.h"

class fight_lode : public fight_piece {
 public:
  static constexpr int timer_boat = 0;
  static constexpr int boat_every = 600;

  std::vector<std::string> shoot_ltr;
  std::string exercise_text;  // the letter to find
  std::string taget_select;   // the same letter, by the range's name for it
  bool exercise_interactive = true;
  float lode_anima = 0;
  int lode_anima_state = 0;  // 0 rising, 1 falling

  void on_create() override;
  void on_update() override;
  void on_timer(int timer) override;
  void on_draw() override;

  // The match has the round's three results: no more boats.
  void stop_boats();
  void round_results_in() override { stop_boats(); }

 private:
  void send_boat();
  engine::SpriteId water_ = -1;
};
