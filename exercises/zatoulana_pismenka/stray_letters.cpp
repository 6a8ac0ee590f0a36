/*
 * Draws letters at random from the base letters A to Z, with the count of one to four picked
 * separately. Nothing is remembered between calls, so earlier strays must come back in `lying`.
 */
#include "exercises/zatoulana_pismenka/stray_letters.h"

#include <algorithm>

#include "engine/log.h"
#include "language/letters.h"

int stray_count(engine::Random& random) {
  int n = 1;
  while (n < 4 && random.range(1, 4) > n) ++n;
  return n;
}

std::string stray_letter(engine::Random& random, const std::vector<std::string>& lying, const std::string& excluded,
                         bool capitals) {
  auto lies = [&](const std::string& s) { return std::find(lying.begin(), lying.end(), s) != lying.end(); };
  std::string letter;
  bool found = false;
  for (int draw = 0; draw < stray_tested_draws && !found; ++draw) {
    letter = syntetizator_char_rev(random.range(0, 25));
    engine::log_line("Generuju pismeno: " + letter);
    found = excluded.find(letter) == std::string::npos && !lies(letter) && !lies(v2ss(letter));
  }
  // The eleventh draw goes untested, which ends the search even when every letter is ruled out;
  // the result may then repeat a lying letter.
  if (!found) {
    letter = syntetizator_char_rev(random.range(0, 25));
    engine::log_line("ERROR FAILSAFE TRIGGER GEN");
  }
  engine::log_line("Vybrano pismeno: " + letter);
  return capitals ? letter : v2ss(letter);
}
