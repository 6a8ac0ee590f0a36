#pragma once
// Exercise 10, "Písmenkové pexeso": eighteen cards face down, nine letters twice. Two
// turned cards stay up for a while; a pair leaves the table and moves the continue
// button's progress on, two different letters turn back. The ninth pair frees the
// button, whose press earns the star.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"

class controller_pexeco : public exercise_controller {
 public:
  static constexpr int timer_judge = 0;
  static constexpr int timer_turn_back = 1;
  static constexpr int judge_delay = 80;
  static constexpr int turn_back_delay = 10;
  static constexpr int letters = 9;
  static constexpr int rows = 3, columns = 6;

  float pex_size = 190;  // cards stand pex_size + 40 apart in a row
  int pex_counter = 0;
  std::string pex_sel_1 = "-1", pex_sel_2 = "-1";

  void on_create() override;
  void on_timer(int timer) override;

  // A card was turned: with two up, every card is locked and the pair is judged later.
  void card_turned();

  // Nine different capitals A..Z, each twice, in a shuffled order.
  static std::vector<std::string> deal(engine::Random& random);
  // The deal among the 42 letters (the marked letters ticked): a drawn letter brings one of
  // its marked twins to the table where there is room, so C and Č must be told apart.
  static std::vector<std::string> deal_marked(engine::Random& random);

 private:
  void judge();
};
