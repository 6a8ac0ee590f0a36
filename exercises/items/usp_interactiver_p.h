#pragma once
// A letter tile inside a word: one of several right answers; each right tile is one
// progress step of the continue button.
#include "exercises/items/interactiver_parent.h"

class usp_interactiver_p : public interactiver_parent {
 public:
  void on_create() override;

 protected:
  void signal_right() override;
  float feedback_scale() const override { return 0.4f; }
  float word_offset() const override { return 250; }
};
