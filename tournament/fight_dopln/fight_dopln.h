#pragma once
// Fill in the missing letter, the third round's game: a picture and its word with one
// letter left out, and five letters below; the child drags (or just taps) the letter
// that belongs in the gap. A right letter completes the word and a new one follows; a
// wrong one goes back red. One game object is one word.
#include <string>
#include <vector>

#include "tournament/fight_piece.h"

class fight_dopln : public fight_piece {
 public:
  static constexpr int timer_check = 0;
  static constexpr int timer_next_word = 1;
  static constexpr int next_word_after = 200;  // the completed word stays this long

  std::string exercise_text;
  engine::SpriteId exercise_picture = -1;
  std::vector<std::string> exercise_text_ar_bk;
  std::vector<std::string> exercise_text_ar;
  std::string exercise_replace;
  std::vector<std::string> exe_select;
  std::string exercise_text_ext;
  engine::InstanceId exercise_dropped = 0;  // the letter whose drop is being checked

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  void check_drop();
  void next_word();
};

// The gap of an upper-case word's characters, counted from 1: one of the second to the
// last-but-two, never a space; the second when that range is empty (three letters).
std::vector<int> dopln_gap_candidates(const std::vector<std::string>& chars);
