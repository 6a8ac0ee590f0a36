#pragma once
// What the letter map says in words: the summary line over the tiles and the counts of
// a tapped letter, in plain Czech for a parent.
#include <string>
#include <vector>

#include "core/letter_record.h"

// "Tento týden: 12 písmen, jistá: A, M, O; nejistá: B, D, P"
std::string letter_map_summary(const letter_record& record, int today);
// The counts of one letter, its mix-ups ("B ↔ D 3×") and when it was last played with,
// as two lines; one line for a letter not met yet.
std::vector<std::string> letter_map_detail(const letter_record& record, const std::string& letter, int today);
// The letters the map shows: A to Z, and the other letters of the alphabet the child has
// met, in the alphabet's order.
std::vector<std::string> letter_map_letters(const letter_record& record);
// "1 písmeno", "3 písmena", "12 písmen"
std::string count_of_letters(int n);
// How long ago a day was: "dnes", "včera", "před 5 dny".
std::string days_ago(int day, int today);
