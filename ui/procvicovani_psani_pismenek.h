#pragma once
// The tile of exercise 5 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_psani_pismenek : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 5;
  void on_create() override;
};
