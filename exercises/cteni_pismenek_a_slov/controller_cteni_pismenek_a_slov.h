#pragma once
// Exercise 2, "Čtení písmenek a slov": a word of the list as a row of readable letters.
// The child reads it aloud, taps any letter to hear its sound, and the continue button
// brings the next word; nothing is judged.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"
#include "exercises/items/reading_quiet.h"

class controller_cteni_pismenek_a_slov : public exercise_controller {
 public:
  static constexpr float cell = 200;           // one letter's room in the row
  static constexpr int longest_row = 9;        // 9 cells fill the narrowest canvas, less a margin
  static constexpr float row_distance = 250;   // at least, between the rows of a long word
  static constexpr float row_gap = 10;         // between one row's touch areas and the next's

  std::string exercise_word;                 // after the case rule
  std::vector<std::string> exercise_letters;  // its letters in order, "ch" one of them

  void on_create() override;
  void on_update() override;

  // The letters a child reads in a word: its characters, with c and h together one
  // letter (CH, Ch, ch) as the alphabet has it.
  static std::vector<std::string> reading_letters(const std::string& word);

 private:
  reading_quiet quiet_;
};
