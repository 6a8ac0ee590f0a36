#pragma once
// The tile of exercise 1 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_skladani_pismenek : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 1;
  void on_create() override;
};
