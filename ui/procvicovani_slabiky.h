#pragma once
// The tile of exercise 9 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_slabiky : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 9;
  void on_create() override;
};
