#pragma once
// What the word finder reads and keeps: the word list, the child's letter set for the
// word exercises, and its failsafe walk through the list. The game's global state is
// one (it holds the fields under these names); language/ is handed it and never reaches
// for the game's globals itself.
#include <string>
#include <vector>

struct word_pool {
  std::vector<std::string> words;
  int words_count = 0;
  std::string letters_excluded;    // capitals A..Z the words must not hold
  int param_vp = 1;                // 1: every letter, the set is ignored
  bool letters_dia_block = false;  // set when too few words without accents remain
  bool fails_safe_trigger = false;  // walk the list in order instead of drawing
  int fails_safe_trigger_counter = 0;
};
