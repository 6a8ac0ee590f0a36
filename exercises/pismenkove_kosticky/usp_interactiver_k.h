#pragma once
// A letter cube of "Písmenkové kostičky": a white rounded square with a capital or a
// small letter. The cube only shows its letter; its exercise's controller does the
// joining, so the cube knows nothing of pairs.
#include <string>

#include "exercises/exercise_items.h"

class usp_interactiver_k : public exercise_item {
 public:
  float int_cube_size = 128;  // half the side of the drawn square, which is also its touch area
  int int_cube_id = -1;       // the letter's index 0..25, alike for its two forms
  std::string int_cube_text;

  void on_create() override;
  void on_draw() override;
};
