#pragma once
// The Czech alphabet: letter indices, case and diacritic mappings, random letters and
// the lookup from a letter or syllable to its recorded clip.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// The characters of a UTF-8 text, each as its own string (a Czech letter is one).
std::vector<std::string> utf8_chars(std::string_view text);

// A letter's index: A..Z 0..25 (either case), Á 100, Č 201, Ď 301, anything else -1.
int syntetizator_char(std::string_view letter);
// The letter of an index, or "-1" for an index that is not one.
std::string syntetizator_char_rev(int index);
// The indices of a text's characters (-1 for those that are not letters).
std::vector<int> syntetizator_array(std::string_view text);

// Every lower-case letter (a..z and the 15 accented ones) to its capital.
std::string czech_upper(std::string_view text);
// One letter's capital (a..z and the accented lower-case letters); others unchanged.
std::string s2v(std::string_view letter);
// One letter's lower-case form (A..Z and the accented capitals); others unchanged.
std::string v2ss(std::string_view letter);
// An accented capital's lower-case form; every other letter unchanged.
std::string s2m(std::string_view letter);
// An accented lower-case letter's base letter (č -> c); every other letter unchanged.
std::string s2n(std::string_view letter);
// 1 when the text holds any of the 30 accented letters, else 0.
int speller_check_dia(std::string_view text);

// A random base letter A..Z that is not in the set (a string of capitals).
std::string check_letter(engine::Engine& e, std::string_view excluded);

// The clip that speaks a letter's name or a syllable (either case), or -1 when it has
// none: "bé" for B. Screens that teach and name letters use it.
engine::SoundId synth_alphabet(engine::Engine& e, std::string_view input);
// The clip that speaks a letter's sound as a primer teaches reading (a short "b" for B,
// "mmm" for M, the vowel for A), or a syllable as synth_alphabet does; -1 when it has
// none. Screens where the child reads (the word and syllable readers, the story
// reader) use it, so that sounding out "b", "a" leads to "ba".
engine::SoundId synth_hlaska(engine::Engine& e, std::string_view input);
