#include "exercises/items/word_choice.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "language/letters.h"
#include "language/speller.h"

using namespace engine;

namespace {
int longest_at(int level) { return level <= 1 ? 4 : level == 2 ? 6 : 25; }
}  // namespace

std::string choose_word(Engine& e) {
  global_state& g = global();
  const int level = g.param_level;
  int c = 0;
  std::string word, found;
  for (;;) {
    if (++c > word_choice_attempts) {
      if (g.param_level <= 1) {
        log_line("ERROR 1");
        g.param_level = 2;
      } else if (g.param_level == 2) {
        log_line("ERROR 2");
        g.param_level = 3;
      } else if (!g.fails_safe_trigger) {
        log_line("ERROR FAILSAFE TRIGGER");
        g.fails_safe_trigger = true;
      } else {
        g.fails_safe_trigger = false;
        log_line("ERROR STOP");
        // A repeat of the last task's word still gives the child a task; only a list
        // with nothing that fits leaves the word empty.
        word = found;
        break;
      }
      c = 0;
    }
    word = speller_find_word(e, g, longest_at(g.param_level), g.param_dia, 0);
    log_line("Vybrano slovo: " + word);
    if (!word.empty() && word != "undefined") found = word;
    if (!word.empty() && word != "undefined" && word != g.exercise_last_exer) {
      log_line("Slovo schvaleno");
      break;
    }
    log_line("Slovo neschvaleno");
    // The walk in order stops at the word it found; a refused word is passed over, so
    // the walk reaches the next one instead of finding the same word fifty times.
    if (g.fails_safe_trigger && !word.empty()) ++g.fails_safe_trigger_counter;
  }
  g.exercise_last_exer = word;
  g.param_level = level;
  g.fails_safe_trigger = false;
  return word;
}

std::string case_rule(const std::string& word) {
  if (global().param_only_big_letters == 1) return czech_upper(word);
  auto chars = utf8_chars(word);
  if (chars.empty()) return word;
  std::string out = s2v(chars[0]);
  for (std::size_t k = 1; k < chars.size(); ++k) out += chars[k];
  return out;
}
