#pragma once
// The tile of exercise 8 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_pismenkove_kosticky : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 8;
  void on_create() override;
};
