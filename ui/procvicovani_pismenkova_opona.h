#pragma once
// The tile of exercise 4 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_pismenkova_opona : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 4;
  void on_create() override;
};
