#pragma once
// The tournament match on the screen fighter_fight: a countdown, then one round's game;
// each of the game's reports lights or loses one star of the nine-star row stars_f.
// After a round's third result the screen fades and restarts for the next round
// (exercise_select_id 1000..1002); the restart after the third round is the final
// screen, which reveals the lit stars, keeps the tournament's best result, opens the
// next tournament, queues the tournament's achievements and saves.
#include <array>
#include <vector>

#include "engine/engine.h"

struct tournament_round;

class controller_fighter_fight : public engine::Instance {
 public:
  static constexpr int timer_countdown = 0;
  static constexpr int timer_round_start = 1;
  static constexpr int timer_round_end = 2;
  static constexpr int timer_next_round = 3;
  static constexpr int timer_result = 4;  // the result step, armed by a game's report
  static constexpr int timer_final = 5;
  static constexpr int timer_reveal = 6;
  static constexpr int timer_sparkle = 7;

  static constexpr int countdown_from = 5;
  static constexpr int countdown_step = 60;
  static constexpr int round_end_after = 60;  // after the round's third result
  static constexpr int fade_frames = 100;     // the round end's fade, until the restart
  static constexpr int reveal_every = 20;
  static constexpr int sparkle_every = 5;

  int target_counter = countdown_from;
  int star_donate = 1;
  int final_stars_couner = 0;
  int final_stars_couner_bk = 0;
  std::array<int, 9> final_stars_show{};
  float stars_pitch = 0.3f;
  bool playroom_win = false;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

  // A game's answer: 1 right, 2 wrong. Each report fills one slot of the round.
  void report(int result);
  // Whether the round on the screen still takes a result.
  bool takes_results() const;
  // The round this screen plays (the final screen's row after the third).
  const tournament_round& round() const { return *round_; }

  // Where slot i of the star row is drawn, and star k of the final arc.
  static engine::Vec2 row_star(int i);
  static engine::Vec2 arc_star(int k);

 private:
  void countdown();
  void round_start();
  void result_step();
  void round_end();
  void next_round();
  void final_step();
  void reveal();
  void sparkle();
  void burst(engine::Vec2 at);
  void draw_rounds();
  void draw_final();

  const tournament_round* round_ = nullptr;
  std::vector<int> pending_;  // reports waiting for the result step
  bool round_ending_ = false;
  engine::SpriteId star_ = -1, star_empty_ = -1, star_boy_ = -1;
};
