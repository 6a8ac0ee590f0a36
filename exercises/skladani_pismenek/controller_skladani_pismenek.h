#pragma once
// Exercise 1, "Skládání písmenek": the word stands faint in a panel and its letters lie
// scattered below; the child drags them up one by one, from the first to the last.
#include "exercises/items/pismenko_commander.h"

class controller_skladani_pismenek : public pismenko_commander {
 public:
  static constexpr int timer_completion = 11;
  static constexpr int completion_first = 30;
  static constexpr int completion_again = 5;
  static constexpr int report_delay = 60;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  void completion_check();
  bool reported_ = false;
};
