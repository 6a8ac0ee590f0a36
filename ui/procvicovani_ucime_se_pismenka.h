#pragma once
// The tile of exercise 3 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_ucime_se_pismenka : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 3;
  void on_create() override;
};
