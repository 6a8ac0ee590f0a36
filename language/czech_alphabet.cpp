/*
 * Holds the alphabet as one constant table and answers questions about letters by searching it.
 * alphabet_position does the search, find_alphabet_letter turns its result into a row, and the
 * mark and twin lookups build on that row. Rows are never copied or moved, so pointers to them
 * stay valid for the whole run and can be compared by address.
 */
#include "language/czech_alphabet.h"

#include "language/letters.h"

namespace {

using m = letter_mark;

// clang-format off
constexpr std::array<alphabet_letter, alphabet_size> letters = {{
    {"A", "a", "A", m::none, "a", true},          {"Á", "á", "A", m::carka, "a_carka", false},
    {"B", "b", "B", m::none, "b", true},          {"C", "c", "C", m::none, "c", true},
    {"Č", "č", "C", m::hacek, "c_hacek", true},   {"D", "d", "D", m::none, "d", true},
    {"Ď", "ď", "D", m::hacek, "d_hacek", false},  {"E", "e", "E", m::none, "e", true},
    {"É", "é", "E", m::carka, "e_carka", false},  {"Ě", "ě", "E", m::hacek, "e_hacek", false},
    {"F", "f", "F", m::none, "f", true},          {"G", "g", "G", m::none, "g", true},
    {"H", "h", "H", m::none, "h", true},          {"CH", "ch", "", m::none, "ch", true},
    {"I", "i", "I", m::none, "i", true},          {"Í", "í", "I", m::carka, "i_carka", false},
    {"J", "j", "J", m::none, "j", true},          {"K", "k", "K", m::none, "k", true},
    {"L", "l", "L", m::none, "l", true},          {"M", "m", "M", m::none, "m", true},
    {"N", "n", "N", m::none, "n", true},          {"Ň", "ň", "N", m::hacek, "n_hacek", false},
    {"O", "o", "O", m::none, "o", true},          {"Ó", "ó", "O", m::carka, "o_carka", false},
    {"P", "p", "P", m::none, "p", true},          {"Q", "q", "Q", m::none, "q", false},
    {"R", "r", "R", m::none, "r", true},          {"Ř", "ř", "R", m::hacek, "r_hacek", true},
    {"S", "s", "S", m::none, "s", true},          {"Š", "š", "S", m::hacek, "s_hacek", true},
    {"T", "t", "T", m::none, "t", true},          {"Ť", "ť", "T", m::hacek, "t_hacek", false},
    {"U", "u", "U", m::none, "u", true},          {"Ú", "ú", "U", m::carka, "u_carka", true},
    {"Ů", "ů", "U", m::krouzek, "u_kolecko", false},
    {"V", "v", "V", m::none, "v", true},          {"W", "w", "W", m::none, "w", false},
    {"X", "x", "X", m::none, "x", false},         {"Y", "y", "Y", m::none, "y", false},
    {"Ý", "ý", "Y", m::carka, "y_carka", false},  {"Z", "z", "Z", m::none, "z", true},
    {"Ž", "ž", "Z", m::hacek, "z_hacek", true},
}};
// clang-format on

bool is_ch(std::string_view a, std::string_view b) { return (a == "C" || a == "c") && (b == "H" || b == "h"); }

}  // namespace

const std::array<alphabet_letter, alphabet_size>& czech_alphabet() { return letters; }

const std::vector<const alphabet_letter*>& marked_letters() {
  // Built on the first call and kept. CH carries no mark, so only its empty base tells it apart
  // from the base letters; is_marked_letter uses the same test.
  static const std::vector<const alphabet_letter*> marked = [] {
    std::vector<const alphabet_letter*> v;
    for (const auto& l : letters)
      if (l.mark != letter_mark::none || l.base.empty()) v.push_back(&l);
    return v;
  }();
  return marked;
}

// Compares whole strings, so the result is a table index: "č" gives 4 and "CH" gives 13. The table
// has no "Ch", so that spelling is searched once more as "CH"; "cH" gives -1.
int alphabet_position(std::string_view letter) {
  for (std::size_t k = 0; k < letters.size(); ++k)
    if (letter == letters[k].capital || letter == letters[k].small) return static_cast<int>(k);
  if (letter == "Ch") return alphabet_position("CH");
  return -1;
}

const alphabet_letter* find_alphabet_letter(std::string_view letter) {
  int k = alphabet_position(letter);
  return k < 0 ? nullptr : &letters[static_cast<std::size_t>(k)];
}

// False also for text that is no letter at all, so a caller that treats false as a base letter
// must look the letter up first.
bool is_marked_letter(std::string_view letter) {
  const alphabet_letter* l = find_alphabet_letter(letter);
  return l && (l->mark != letter_mark::none || l->base.empty());
}

// Looks one character ahead and joins a C directly followed by an H, keeping their case: "MECH"
// gives M, E, CH. The extra step over the H keeps it from being added again, and a C at the end of
// the word stays single.
std::vector<std::string> letter_units(std::string_view word) {
  std::vector<std::string> chars = utf8_chars(word), units;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    if (k + 1 < chars.size() && is_ch(chars[k], chars[k + 1])) {
      units.push_back(chars[k] + chars[k + 1]);
      ++k;
    } else {
      units.push_back(chars[k]);
    }
  }
  return units;
}

// Twins come in alphabet order and include the plain letter: "é" gives E and Ě. The letter itself
// is left out by comparing row addresses, which works in either case. CH and unknown text give an
// empty list.
std::vector<std::string> marked_twins(std::string_view letter) {
  std::vector<std::string> twins;
  const alphabet_letter* l = find_alphabet_letter(letter);
  if (!l || l->base.empty()) return twins;
  for (const auto& other : letters)
    if (&other != l && other.base == l->base) twins.emplace_back(other.capital);
  return twins;
}

// Goes by spelling alone without a table search, so text that is no letter also gets 1.0.
float one_letter_room_scale(std::string_view letter) {
  return letter == "CH" || letter == "ch" || letter == "Ch" ? 0.7f : 1.0f;
}
