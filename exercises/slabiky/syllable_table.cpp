#include "exercises/slabiky/syllable_table.h"

const std::vector<std::string>& syllable_table() {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> out;
    for (const char* consonant : {"B", "C", "D", "F", "G", "H", "CH", "J", "K", "L", "M", "N", "P", "R", "S", "T", "V", "Z"})
      for (const char* vowel : {"A", "E", "I", "O", "U", "Y"}) {
        std::string syllable = std::string(consonant) + vowel;
        // Czech never writes JY, and CY only in loan words: a child does not read them.
        if (syllable != "JY" && syllable != "CY") out.push_back(syllable);
      }
    return out;
  }();
  return table;
}

std::pair<std::string, std::string> split_syllable(const std::string& syllable) {
  if (syllable.size() < 2) return {syllable, ""};
  const std::size_t vowel = syllable.size() - 1;  // every character is a plain capital
  return {syllable.substr(0, vowel), syllable.substr(vowel)};
}
