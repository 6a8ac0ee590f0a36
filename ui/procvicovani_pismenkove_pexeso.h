#pragma once
// The tile of exercise 10 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_pismenkove_pexeso : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 10;
  void on_create() override;
};
