#pragma once
// The parental gate in front of every link: a sum written in words, which a child who
// cannot read yet cannot answer, and ten number buttons. A right answer opens the link
// that was tapped; a wrong one closes the gate, so tapping at random gets nowhere. The
// page's Back buttons are locked while it is up and the gate brings its own.
#include <string>

#include "engine/engine.h"
#include "ui/back_taker.h"

class controller_parental_gate : public engine::Instance, public back_taker {
 public:
  static constexpr int depth_gate = -1000;
  static constexpr int depth_answers = -1001;
  static constexpr int depth_back = -1002;

  int pgw_number_1 = 1;
  int pgw_number_2 = 1;
  int pgw_number_final = 2;
  engine::InstanceId back_button = 0;  // its own Back button

  // Opens the gate on the current screen (the about page).
  static controller_parental_gate* open(engine::Engine& e);
  // Removes the gate with its answer buttons and Back button; the page's Backs unlock.
  static void close(engine::Engine& e);
  // The sum as it is asked: "Kolik je tři a čtyři?"
  static std::string question(int a, int b);

  // Back on an open gate only closes it; the page opens afresh from its top.
  bool take_back(engine::Engine& e) override;

  void on_create() override;
  void on_destroy() override;
  void on_draw() override;

 private:
  engine::FontId big_ = -1, middle_ = -1;
};
