#pragma once
// A letter tile inside a word: one of several right answers; each right tile is one
// progress step of the continue button.
#include "exercises/items/interactiver_parent.h"

class usp_interactiver_p : public interactiver_parent {
 public:
  void on_create() override;
  // A tile of a row that had to stand closer: the letter and its touch area shrink alike.
  void set_tile_scale(float scale);

 protected:
  void signal_right() override;
  float feedback_scale() const override { return 0.4f * int_text_scale; }
  float word_offset() const override { return 250; }
  // Under the letter, clear of where an accent would be.
  float feedback_offset_y() const override { return 85 * int_text_scale; }
};
