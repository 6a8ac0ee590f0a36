#pragma once
// Exercise 9, "Písmenka a slabiky": a syllable's consonant and vowel apart on a white
// panel, the whole syllable below; the child says the letters, then the syllable, and
// may tap any of the three to hear it. The continue button brings the next syllable.
#include <string>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"
#include "exercises/items/reading_quiet.h"

class controller_slabiky : public exercise_controller {
 public:
  static constexpr float panel_half_width = 550, panel_half_height = 150, panel_corner = 35;
  static constexpr float panel_alpha = 0.9f;

  std::string exercise_syllable;
  std::string exercise_consonant, exercise_vowel;

  void on_create() override;
  void on_update() override;
  void on_draw() override;

 private:
  reading_quiet quiet_;
};
