#pragma once
// The tile of exercise 11 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_zatoulana_pismenka : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 11;
  void on_create() override;
};
