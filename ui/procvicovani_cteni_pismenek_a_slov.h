#pragma once
// The tile of exercise 2 in the exercise list.
#include "ui/procvicovani_parent.h"

class procvicovani_cteni_pismenek_a_slov : public procvicovani_parent {
 public:
  static constexpr int exercise_id = 2;
  void on_create() override;
};
