/*
 * Picks the letters for a practice, and swaps the live letter sets for it and back. start_practice
 * keeps the parent's sets in global().practice until end_practice returns them;
 * practice_letters_for only borrows the live set for its word check and restores it before
 * returning.
 */
#include "core/letter_practice.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "language/speller.h"

namespace {

// The sets hold the letters left out, so keeping "ABC" gives the 23 letters D to Z.
std::string all_but(const std::string& kept) {
  std::string out;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (kept.find(c) == std::string::npos) out += c;
  return out;
}

}  // namespace

std::string practice_letters_for(const letter_record& record, std::size_t at_least) {
  global_state& g = global();
  const std::string order = record.practice_letters(26);
  std::string chosen = record.practice_letters(at_least);
  // The five-word rule of the letter picker: the word exercises need five words to choose
  // from. Checked with the live set for a moment, as the picker checks it.
  const std::string live = g.letters_excluded;
  const int live_vp = g.param_vp;
  const bool live_block = g.letters_dia_block;
  g.param_vp = 0;
  // Each pass adds the first letter of order still missing, until the check passes or order is
  // used up.
  for (;;) {
    g.letters_excluded = all_but(chosen);
    if (chosen.size() >= order.size() || check_poscomb(g, true)) break;
    for (char c : order)
      if (chosen.find(c) == std::string::npos) {
        chosen += c;
        break;
      }
  }
  g.letters_excluded = live;
  g.param_vp = live_vp;
  g.letters_dia_block = live_block;
  return chosen;
}

void start_practice(const std::string& letters) {
  global_state& g = global();
  // An earlier practice has to end first, or its sets would be saved as the parent's.
  end_practice();
  if (letters.empty()) return;
  letter_practice& p = g.practice;
  p.saved_excluded = g.letters_excluded;
  p.saved_excluded_nw = g.letters_excluded_nw;
  p.saved_vp = g.param_vp;
  p.saved_vp_nv = g.param_vp_nv;
  p.saved_dia_block = g.letters_dia_block;
  p.letters = letters;
  g.letters_excluded = g.letters_excluded_nw = all_but(letters);
  g.param_vp = g.param_vp_nv = 0;
  g.letters_dia_block = false;
  engine::log_line("Practice: " + letters);
}

void end_practice() {
  global_state& g = global();
  letter_practice& p = g.practice;
  if (!p.active()) return;
  g.letters_excluded = p.saved_excluded;
  g.letters_excluded_nw = p.saved_excluded_nw;
  g.param_vp = p.saved_vp;
  g.param_vp_nv = p.saved_vp_nv;
  g.letters_dia_block = p.saved_dia_block;
  // Emptying letters makes active() false, so a second call changes nothing.
  p = letter_practice{};
  engine::log_line("Practice ends");
}
