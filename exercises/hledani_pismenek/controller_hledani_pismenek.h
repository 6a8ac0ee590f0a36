#pragma once
// Exercise 7, "Hledání písmenek": one letter is named and three words stand spelt out
// as rows of letter tiles; every tile that holds the letter must be found before the
// continue button frees itself.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"

class controller_hledani_pismenek : public exercise_controller {
 public:
  std::string exercise_text;  // the letter sought, A..Z (or any of the 42 with the marked letters)
  int sprite_sub = 0;         // its index, the illustration's frame
  std::string exercise_text_special = "Najdi každé písmenko";
  std::string exercise_text_special_2;
  int right_tiles = 0;  // k: tiles that hold the letter

  void on_create() override;
  void on_draw() override;

  // The panel the words stand in: from the centre to the canvas's right edge less a
  // margin, at most 1000 wide.
  static float panel_left();
  static float panel_right();

 private:
  // With the marked letters on: the third word is one of a marked twin's.
  void mix_in_a_twin(engine::Engine& e, std::vector<std::string>& words, const std::vector<std::string>& pool) const;
};

// The continue button's step for k right tiles: the k-th passes 100, one fewer never does.
float search_progress_step(int right_tiles);
