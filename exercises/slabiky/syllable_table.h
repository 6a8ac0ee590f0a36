#pragma once
// The syllables a child learns to read: every consonant of the primer's list followed
// by each vowel, BA, BE, BI, BO, BU, BY, CA, ... CHA, ... ZY, always in capitals, but
// for JY and CY, which are not Czech syllables.
#include <string>
#include <utility>
#include <vector>

// The 106 syllables in their order.
const std::vector<std::string>& syllable_table();

// A syllable's consonant and vowel: "CH" and its vowel for the three-character ones.
std::pair<std::string, std::string> split_syllable(const std::string& syllable);
