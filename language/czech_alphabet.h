#pragma once
// The letters a Czech first grade teaches, in the order of the alphabet: the 26 base
// letters, the 15 with a mark and the digraph CH, 42 in all (a, á, b, c, č, d, ď, e, é,
// ě, f, g, h, ch, i, í, …). Everything that offers, counts or names these letters
// iterates this one list, so they always agree on which letters there are.
#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class letter_mark { none, hacek, carka, krouzek };

struct alphabet_letter {
  std::string_view capital;   // "Č"; "CH" for the digraph
  std::string_view small;     // "č"; "ch"
  std::string_view base;      // the capital it is written on: "C" for Č, "" for CH
  letter_mark mark;
  std::string_view clip_key;  // ltr_ + this names it: "c_hacek", "u_kolecko", "ch"
  bool first_letter = false;  // a Czech word a child knows starts with it (not Ď, Ť, Ň, Ě, Ů, Ý, …)
};

inline constexpr std::size_t alphabet_size = 42;
inline constexpr std::size_t base_letter_count = 26;

// Every letter, a first, ž last.
const std::array<alphabet_letter, alphabet_size>& czech_alphabet();
// The letters with a mark and CH, in alphabet order: the 16 the base set lacks.
const std::vector<const alphabet_letter*>& marked_letters();

// A letter's place in the alphabet (either case, CH as one letter), or -1.
int alphabet_position(std::string_view letter);
// Its row, or nullptr for anything that is not one of the 42.
const alphabet_letter* find_alphabet_letter(std::string_view letter);
// True for Á…Ž and CH (either case).
bool is_marked_letter(std::string_view letter);

// The letters of a word as a child reads them: CH one letter, every other character its
// own ("CHLEBA" is CH, L, E, B, A).
std::vector<std::string> letter_units(std::string_view word);

// The other capitals written on the same base as this one: its marked twins. C gives Č,
// Č gives C, E gives É and Ě, U gives Ú and Ů; a letter without twins gives none.
std::vector<std::string> marked_twins(std::string_view letter);

// How much smaller a letter is drawn in the room of one letter (a tile, a card, a cube):
// CH, two glyphs wide, at 0.7; every other letter whole.
float one_letter_room_scale(std::string_view letter);
