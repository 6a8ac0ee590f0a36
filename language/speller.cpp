/*
 * Loads the word list into the pool, then picks words from it that suit a length, an accent rule
 * and the child's excluded letters. speller_load must run first, since the finder and the
 * whole-list check both read g.words. The finder tests one candidate at a time through
 * check_poscomb's single-word mode, while the whole-list mode tells whether enough words remain.
 * The failsafe fields in the pool carry the walk's position from one call to the next.
 */
#include "language/speller.h"

#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "engine/text_layout.h"
#include "language/letters.h"
#include "language/word_list.h"

void speller_load(engine::Engine& e, word_pool& g) {
  // Emptied before the read, so a failed load leaves no words from an earlier one.
  g.words.clear();
  g.words_count = 0;
  word_list_read list = read_word_list(e.assets().path("spell.dll"));
  if (list.result != word_list_read::status::ok) {
    if (list.result == word_list_read::status::missing)
      engine::log_line("Soubor knihovny spell.dll nenalezen");
    else
      engine::log_line("Soubor knihovny spell.dll nelze precist: " + list.problem);
    e.platform().message_box("Vrindla", "Data aplikace byla poškozena. Přeinstalujte prosím aplikaci.");
    return;
  }
  engine::log_line("Soubor knihovny spell.dll nalezen");
  if (list.skipped_lines > 0)
    engine::log_line("Spell list: skipped " + std::to_string(list.skipped_lines) +
                     " line(s) too long or not UTF-8 text");
  g.words = std::move(list.words);
  g.words_count = static_cast<int>(g.words.size());
  engine::log_line("Nacteno pismen: " + std::to_string(g.words_count));
}

namespace {

// Does the word, in capitals, hold the capital letter? The excluded letters are plain
// A..Z, and no byte of an accented letter's UTF-8 is ASCII, so comparing bytes in
// either case is the same as comparing capitals, without building the capitals.
bool holds_letter(std::string_view word, char capital) {
  char small = static_cast<char>(capital - 'A' + 'a');
  return word.find(capital) != std::string_view::npos || word.find(small) != std::string_view::npos;
}

// Counts code points, not bytes: "škola" is 5 long though it takes 6 bytes. For n = 4, mode 0
// takes up to 4, mode 2 takes 4 and more, and any other mode exactly 4.
bool fits_length(std::string_view word, int n, int mode) {
  int length = engine::count_code_points(word);
  if (mode == 0) return length <= n;
  if (mode == 2) return length >= n;
  return length == n;
}

}  // namespace

bool check_poscomb(word_pool& g, bool whole_list, std::string_view word, bool dia) {
  if (!whole_list) {
    if (g.param_vp == 1) {
      engine::log_line("Kontrola preskocena. Pouzita vsechna pismena");
      return true;
    }
    std::string upper = czech_upper(word);
    for (char letter : g.letters_excluded) {
      if (dia && speller_check_dia(upper)) {
        g.letters_dia_block = true;
        return false;
      }
      if (upper.find(letter) != std::string::npos) return false;
    }
    engine::log_line("Slovo vyhovuje: " + upper);
    return true;
  }
  int fitting = 0;
  for (const std::string& entry : g.words) {
    bool passes = true;
    for (char letter : g.letters_excluded) {
      // The entry is not put in capitals here, as this runs over the whole list; the range test
      // keeps holds_letter to letters whose small form its arithmetic can find.
      if ((dia && speller_check_dia(entry)) || (letter >= 'A' && letter <= 'Z' && holds_letter(entry, letter))) {
        passes = false;
        break;
      }
    }
    if (passes) {
      ++fitting;
      engine::log_line("Slovo vyhovuje: " + czech_upper(entry));
    }
    if (fitting >= 5) {
      engine::log_line("Pocet pouzitelnych slov je minimalne 5");
      return true;
    }
  }
  engine::log_line("Neni vhodne slovo");
  if (dia) g.letters_dia_block = true;
  return false;
}

std::string speller_find_word(engine::Engine& e, word_pool& g, int n, int dia, int mode) {
  // Random draws may repeat a word, so an empty result after 300 tries does not prove that nothing
  // fits.
  int attempts = 300, start = 0;
  if (g.fails_safe_trigger) {
    engine::log_line("FAIL SAVE FINDING");
    attempts = static_cast<int>(g.words.size());
    start = g.fails_safe_trigger_counter;
    engine::log_line("Startuji od: " + std::to_string(start));
  } else {
    // An ordinary search resets the walk, so the next failsafe search starts at the first word.
    g.fails_safe_trigger_counter = 0;
  }
  if (!g.words.empty()) {
    for (int i = std::max(0, start); i < attempts; ++i) {
      std::string candidate;
      if (g.fails_safe_trigger) {
        // Stored before the tests, so a find leaves the counter on the word returned; a walk that
        // finds nothing puts it back to 0 below.
        g.fails_safe_trigger_counter = i;
        candidate = g.words[static_cast<std::size_t>(i)];
        engine::log_line("kontroluji slovo: " + candidate);
      } else {
        candidate = g.words[static_cast<std::size_t>(e.random().range(0, static_cast<int>(g.words.size()) - 1))];
      }
      // The cheap length test comes first, as check_poscomb builds the capitals and logs.
      if (fits_length(candidate, n, mode) && (dia == 0 || !speller_check_dia(candidate)) &&
          check_poscomb(g, false, candidate))
        return candidate;
    }
  }
  if (g.fails_safe_trigger) {
    engine::log_line("FAILSAFE COUNTER: " + std::to_string(g.fails_safe_trigger_counter));
    g.fails_safe_trigger_counter = 0;
  }
  return {};
}
