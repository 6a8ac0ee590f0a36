#pragma once
// The stray letters that lie among a word's letters: one to four (chances 1/4, 3/8,
// 9/32 and 3/32), each a letter that is neither excluded by the parent nor, in either
// case, a letter already lying out, unless ten draws in a row found none.
#include <string>
#include <vector>

#include "engine/random.h"

inline constexpr int stray_tested_draws = 10;

// How many stray letters a task gets.
int stray_count(engine::Random& random);

// One stray letter for letters lying out as `lying` (word letters and earlier strays),
// with `excluded` the parent's excluded capitals; small unless `capitals`.
std::string stray_letter(engine::Random& random, const std::vector<std::string>& lying, const std::string& excluded,
                         bool capitals);
