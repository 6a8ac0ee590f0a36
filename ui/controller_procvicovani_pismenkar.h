#pragma once
// The letter picker: the child's known letters. A choice is accepted only if the
// exercises can still work with it: five words of the list for the word exercises,
// three letters for the letter exercises.
#include <string>

#include "engine/engine.h"

class controller_procvicovani_pismenkar : public engine::Instance {
 public:
  static constexpr int timer_check_words = 0;
  static constexpr int timer_leave = 1;
  static constexpr int timer_check_letters = 2;

  std::string exercise_name = "Z jakých písmenek mají být slova tvořena?";
  std::string exercise_name_error = "Z této kombinace písmen nemohu najít vhodná slova";
  bool exercise_possible = true;
  // A confirm was accepted: the choice is final, the screen is fading out and no letter
  // may change it any more (a late tap would slip past the check).
  bool picker_accepted = false;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

  static constexpr float marked_pitch = 150;  // between the 42 letters' tiles, both ways

 private:
  void accept();
  void lay_base_letters();
  void lay_all_letters();  // the marked letters ticked: the 42 in alphabet order
};
