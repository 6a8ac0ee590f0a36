#pragma once
// The tile of exercise 7 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_hledani_pismenek : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 7;
  void on_create() override;
};
