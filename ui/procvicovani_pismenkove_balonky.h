#pragma once
// The tile of exercise 6 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_pismenkove_balonky : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 6;
  void on_create() override;
};
