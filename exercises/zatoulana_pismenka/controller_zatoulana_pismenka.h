#pragma once
// Exercise 11, "Zatoulaná písmenka": the word's letters lie among one to four stray
// ones; the child drags the word's letters up in any order, and the strays never fit.
#include "exercises/items/pismenko_commander.h"

class controller_zatoulana_pismenka : public pismenko_commander {
 public:
  static constexpr int timer_completion = 11;
  static constexpr int completion_first = 30;
  static constexpr int completion_again = 20;
  static constexpr int report_delay = 60;

  int select_text_length = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

 protected:
  int fill_position(const std::string& ch) const override;
  // Any stray may come first: only the last one left is known to be sought.
  std::string sought_letter() const override;

 private:
  void lay_out_letters();
  void completion_check();
  bool reported_ = false;
};
