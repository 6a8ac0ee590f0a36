/*
 * Works out which letters an exercise may use from the sets and switches in the global state. The
 * accessors return references or pointers into that state, so a write through them changes the
 * setting itself. The two plain sets are searched as bare text, while the marked set is a list
 * separated by spaces, because an entry such as CH is longer than one character. letters_in_use()
 * collects an exercise's settings and passes them to letter_pool(), which walks the alphabet.
 */
#include "ui/letter_sets.h"

#include <algorithm>

#include "core/global_state.h"
#include "language/czech_alphabet.h"

std::string& excluded_letters(letter_set_kind kind) {
  global_state& g = global();
  return kind == letter_set_kind::letters ? g.letters_excluded_nw : g.letters_excluded;
}

int& all_letters_flag(letter_set_kind kind) {
  global_state& g = global();
  return kind == letter_set_kind::letters ? g.param_vp_nv : g.param_vp;
}

letter_set_kind letter_set_of(const exercise_entry* entry) {
  return entry ? entry->letter_set : letter_set_kind::words;
}

letter_set_kind selected_letter_set() { return letter_set_of(selected_exercise()); }

std::string& edited_letter_set() { return excluded_letters(selected_letter_set()); }

int* marked_letters_flag(int exercise_id) {
  // The tournament's rounds (1000 and on, as its ready screen selects them) share one.
  if (exercise_id >= 1000 && exercise_id < 1100) return &global().param_hacky_turnaj;
  // Slot 0 is never handed out, and an id at or past the end gives nullptr.
  auto& flags = global().param_hacky;
  return exercise_id >= 1 && exercise_id < static_cast<int>(flags.size()) ? &flags[static_cast<std::size_t>(exercise_id)]
                                                                          : nullptr;
}

bool marked_letters_on(const exercise_entry* entry) {
  // The row must offer the option first: a switch left at 1 has no effect on an exercise without
  // it.
  if (!entry || std::find(entry->options.begin(), entry->options.end(), setting_option::marked_letters) == entry->options.end()) return false;
  const int* flag = marked_letters_flag(entry->id);
  return flag && *flag == 1;
}

namespace {

std::vector<std::string> split_marked(const std::string& set) {
  std::vector<std::string> letters;
  std::size_t from = 0;
  while (from < set.size()) {
    // After the last space find() gives npos, which min() turns into the end of the text. Empty
    // pieces are dropped, so doubled spaces do no harm.
    std::size_t to = std::min(set.find(' ', from), set.size());
    if (to > from) letters.push_back(set.substr(from, to - from));
    from = to + 1;
  }
  return letters;
}

}  // namespace

bool marked_letter_excluded(std::string_view capital) {
  auto letters = split_marked(global().letters_excluded_nw_hacky);
  return std::find(letters.begin(), letters.end(), capital) != letters.end();
}

void set_marked_letter_excluded(std::string_view capital, bool excluded) {
  std::string& set = global().letters_excluded_nw_hacky;
  auto letters = split_marked(set);
  // Removing the letter first means that excluding it twice still stores it once.
  std::erase(letters, std::string(capital));
  if (excluded) letters.emplace_back(capital);
  set.clear();
  for (const auto& l : letters) set += (set.empty() ? "" : " ") + l;
}

std::vector<std::string> letter_pool(bool marked, letter_set_kind set, bool every) {
  std::vector<std::string> pool;
  const std::string& excluded = excluded_letters(set);
  for (const alphabet_letter& l : czech_alphabet()) {
    // A letter without a base counts as marked too, and this decides which excluded set it is
    // checked against.
    bool is_marked = l.mark != letter_mark::none || l.base.empty();
    if (is_marked && !marked) continue;
    // Marked letters use their own set whichever kind was asked for. `every` bypasses both sets,
    // but does not bring in marked letters that were skipped above.
    if (!every && (is_marked ? marked_letter_excluded(l.capital) : excluded.find(l.capital) != std::string::npos))
      continue;
    pool.emplace_back(l.capital);
  }
  return pool;
}

std::vector<std::string> letters_in_use(const exercise_entry* entry) {
  letter_set_kind set = letter_set_of(entry);
  return letter_pool(marked_letters_on(entry), set, all_letters_flag(set) == 1);
}
