#pragma once
// Practice of the letters the child is unsure of. While it lasts, the exercises draw
// only those letters: the live letter sets and their "all letters" flags are set to the
// practice, and what the parent chose waits aside. The save file always writes what
// the parent chose, so a practice never changes a saved set.
#include <string>

#include "core/letter_record.h"

struct letter_practice {
  std::string letters;  // the practised capitals; empty when there is no practice
  // The parent's choice, kept aside while practising.
  std::string saved_excluded, saved_excluded_nw;
  int saved_vp = 1, saved_vp_nv = 1;
  bool saved_dia_block = false;

  bool active() const { return !letters.empty(); }
};

// The practice's letters for a record: its shaky letters, at least `at_least` of them
// topped up with the most recently met, and more until at least five words of the list
// can be made of them. Needs the word list loaded.
std::string practice_letters_for(const letter_record& record, std::size_t at_least = 5);
// Starts a practice of these capitals (an earlier practice ends first).
void start_practice(const std::string& letters);
// Puts the parent's sets back; nothing when not practising.
void end_practice();
