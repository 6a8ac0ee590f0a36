/*
 * Counts what a child does with each Czech letter, grades the letters from those counts and turns
 * the record into save file entries and back. The event methods bring the text to its key with
 * key_of, ignore what is no letter and count in letters_ through bump. Grades and lists read
 * through find, which hides entries with nothing counted. encode and decode share one text format
 * and the same limits, so they must change together.
 */
#include "core/letter_record.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/log.h"
#include "language/letters.h"

using namespace engine;

namespace {

constexpr std::uint32_t max_day = 1000000;  // far beyond any calendar a child plays in

// Splits at every separator, keeping empty parts.
std::vector<std::string_view> split(std::string_view text, char sep) {
  // The text "5,,7" gives "5", "" and "7", and an empty text gives one empty part. A missing
  // number so keeps its place and fails in read_uint instead of shifting the ones after it.
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// Seven digits are enough for max_day and cannot overflow 32 bits. A sign, a space or anything
// after the digits fails. A number that is merely over the limit still lands in out.
bool read_uint(std::string_view text, std::uint32_t limit, std::uint32_t& out) {
  if (text.empty() || text.size() > 7) return false;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc{} && end == text.data() + text.size() && out <= limit;
}

}  // namespace

bool letter_stats::empty() const {
  return std::all_of(counts.begin(), counts.end(), [](std::uint32_t n) { return n == 0; });
}

int letter_stats::last_any() const { return *std::max_element(last_day.begin(), last_day.end()); }

const std::array<std::string_view, 42>& letter_record::alphabet() {
  // letters() and encode take their order from here, since the map sorts by bytes and would put Č
  // after Z. CH is one letter and follows H.
  static constexpr std::array<std::string_view, 42> order = {
      "A", "Á", "B", "C", "Č", "D", "Ď", "E", "É", "Ě", "F", "G", "H", "CH", "I", "Í", "J", "K", "L", "M", "N",
      "Ň", "O", "Ó", "P", "Q", "R", "Ř", "S", "Š", "T", "Ť", "U", "Ú", "Ů", "V", "W", "X", "Y", "Ý", "Z", "Ž"};
  return order;
}

std::string letter_record::key_of(std::string_view letter) {
  std::string key = czech_upper(letter);
  const auto& all = alphabet();
  return std::find(all.begin(), all.end(), key) != all.end() ? key : std::string{};
}

letter_stats& letter_record::at(const std::string& key) { return letters_[key]; }

// Both limits match what decode_stats accepts: a count past cap or a day past max_day would make
// the whole letter unreadable on the next load. The day is the latest one passed in, even if it is
// earlier than the one before.
void letter_record::bump(letter_stats& s, letter_stats::count c, int day) {
  if (s.counts[c] < letter_stats::cap) ++s.counts[c];
  s.last_day[c] = std::clamp(day, 0, static_cast<int>(max_day));
}

void letter_record::met(std::string_view letter, int day) {
  std::string key = key_of(letter);
  if (!key.empty()) bump(at(key), letter_stats::met, day);
}

void letter_record::traced(std::string_view letter, bool strict, int day) {
  std::string key = key_of(letter);
  if (key.empty()) return;
  letter_stats& s = at(key);
  bump(s, letter_stats::traced, day);
  if (strict) bump(s, letter_stats::traced_strict, day);
}

void letter_record::recognised(std::string_view letter, int day) {
  std::string key = key_of(letter);
  if (!key.empty()) bump(at(key), letter_stats::recognised, day);
}

void letter_record::confused(std::string_view sought, std::string_view taken, int day) {
  std::string key = key_of(sought);
  if (key.empty()) return;
  letter_stats& s = at(key);
  // Counted before taken is looked at, so the wrong answer weighs in shaky() even when taken is no
  // letter.
  bump(s, letter_stats::confused, day);
  std::string other = key_of(taken);
  if (other.empty() || other == key) return;  // a wrong case of the right letter is no confusion with another
  auto& kept = s.taken_for;
  auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return e.first == other; });
  if (it != kept.end()) {
    if (it->second < letter_stats::cap) ++it->second;
  } else if (kept.size() < letter_stats::taken_kept) {
    kept.emplace_back(other, 1);
  } else {
    // Three places for a letter's mix-ups: the rarest makes way and the newcomer inherits
    // its count, so a letter taken for this one more often than a third of the time always
    // keeps its place, however the mix-ups came in.
    auto rarest = std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    *rarest = {other, std::min(rarest->second + 1, letter_stats::cap)};
  }
  // Puts the most frequent first, ties in their old order. With B 5, C 2 and D 2 kept, a new E
  // replaces C, the first of the rarest, with 2 + 1 = 3, and the sort leaves B 5, E 3, D 2.
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
}

const letter_stats* letter_record::find(std::string_view letter) const {
  auto it = letters_.find(key_of(letter));
  return it == letters_.end() || it->second.empty() ? nullptr : &it->second;
}

letter_level letter_record::level(std::string_view letter) const {
  const letter_stats* s = find(letter);
  if (!s) return letter_level::not_met;
  const auto& n = s->counts;
  const bool written = n[letter_stats::traced] > 0;
  // Three right answers are enough only without a confusion, since a single one makes the letter
  // shaky until there is a fourth.
  if (written && n[letter_stats::recognised] >= 3 && !shaky(letter)) return letter_level::sure;
  if (written) return letter_level::written;
  if (n[letter_stats::recognised] > 0) return letter_level::recognised;
  return letter_level::met;
}

bool letter_record::shaky(std::string_view letter) const {
  const letter_stats* s = find(letter);
  if (!s) return false;
  const std::uint64_t wrong = s->counts[letter_stats::confused];
  // With one confusion, 3 right answers are still shaky (4 > 3) and 4 are not (4 > 4 fails).
  return wrong > 0 && wrong * 4 > s->counts[letter_stats::recognised];
}

std::vector<std::string> letter_record::letters() const {
  std::vector<std::string> out;
  for (const auto& key : alphabet())
    if (find(key)) out.emplace_back(key);
  return out;
}

int letter_record::letters_this_week(int today) const {
  int n = 0;
  // With today 100, days from 94 on count, which makes 7 with today. find cannot give nullptr
  // here, as letters() lists only keys it finds.
  for (const auto& key : letters()) n += find(key)->last_any() > today - 7;
  return n;
}

std::vector<std::string> letter_record::sure_letters() const {
  std::vector<std::string> out;
  for (const auto& key : letters())
    if (level(key) == letter_level::sure) out.push_back(key);
  return out;
}

std::vector<std::string> letter_record::shaky_letters() const {
  std::vector<std::string> out;
  for (const auto& key : letters())
    if (shaky(key)) out.push_back(key);
  return out;
}

std::string letter_record::practice_letters(std::size_t at_least) const {
  // Only one-byte keys pass, so CH and the accented letters drop out and chosen.size() is the
  // number of letters.
  auto base = [](const std::string& key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; };
  std::string chosen;
  auto add = [&](const std::string& key) {
    if (base(key) && chosen.find(key) == std::string::npos) chosen += key;
  };
  for (const auto& key : shaky_letters()) add(key);
  // Topped up with what the child met last, so the practice stays among known letters.
  std::vector<std::string> recent = letters();
  std::stable_sort(recent.begin(), recent.end(),
                   [this](const std::string& a, const std::string& b) { return find(a)->last_any() > find(b)->last_any(); });
  for (const auto& key : recent)
    if (chosen.size() < at_least) add(key);
  // For at_least 4, with B shaky and M, B, A the latest, the steps above give B and then BMA; this
  // loop skips A and B and adds C. More than 26 letters never come out.
  for (char c = 'A'; c <= 'Z' && chosen.size() < at_least; ++c) add(std::string(1, c));
  return chosen;
}

void letter_record::encode(StoredEntries& into) const {
  for (const auto& key : letters()) {
    const letter_stats& s = letters_.at(key);
    // Counts, last days, then the letters taken for this one, as in
    // "4,1,0,3,1|20000,20000,0,20001,19999|B:1". The numbers go by their position in
    // letter_stats::count, so reordering that enum would misread saves already written.
    std::string v;
    auto number = [&v](std::size_t k, std::uint64_t n) {
      if (k) v += ',';
      v += std::to_string(n);
    };
    for (std::size_t k = 0; k < s.counts.size(); ++k) number(k, s.counts[k]);
    v += '|';
    for (std::size_t k = 0; k < s.last_day.size(); ++k) number(k, static_cast<std::uint64_t>(s.last_day[k]));
    v += '|';
    for (std::size_t k = 0; k < s.taken_for.size(); ++k) {
      if (k) v += ',';
      v += s.taken_for[k].first;
      v += ':';
      v += std::to_string(s.taken_for[k].second);
    }
    into.emplace_back(std::string(key_prefix) + key, v);
  }
}

namespace {

bool decode_stats(const std::string& key, std::string_view text, letter_stats& s) {
  auto groups = split(text, '|');
  if (groups.size() != 3) return false;
  auto counts = split(groups[0], ','), days = split(groups[1], ',');
  if (counts.size() != s.counts.size() || days.size() != s.last_day.size()) return false;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    std::uint32_t day = 0;
    if (!read_uint(counts[k], letter_stats::cap, s.counts[k]) || !read_uint(days[k], max_day, day)) return false;
    s.last_day[k] = static_cast<int>(day);
  }
  // No mix-ups is a normal entry; split would give one empty part here and the loop would refuse
  // it.
  if (groups[2].empty()) return true;
  auto taken = split(groups[2], ',');
  if (taken.size() > letter_stats::taken_kept) return false;
  std::set<std::string> seen;
  for (auto one : taken) {
    auto parts = split(one, ':');
    std::uint32_t n = 0;
    if (parts.size() != 2 || !read_uint(parts[1], letter_stats::cap, n) || n == 0) return false;
    std::string other = letter_record::key_of(parts[0]);
    // The same rules as in confused(): a letter in its key form, not the sought one itself, and
    // listed once.
    if (other.empty() || other != parts[0] || other == key || !seen.insert(other).second) return false;
    s.taken_for.emplace_back(other, n);
  }
  std::stable_sort(s.taken_for.begin(), s.taken_for.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return true;
}

}  // namespace

letter_record letter_record::decode(const StoredEntries& from) {
  letter_record record;
  for (const auto& [name, value] : from) {
    if (!name.starts_with(key_prefix)) continue;
    std::string letter = name.substr(key_prefix.size());
    const std::string* text = std::get_if<std::string>(&value);
    letter_stats s;
    // The null test must stand before *text is read. A lower case letter differs from its key and
    // is refused, and of two entries for one letter the first one kept wins. A failed decode_stats
    // may leave s half filled, so s is dropped.
    if (key_of(letter) != letter || !text || !decode_stats(letter, *text, s) || record.letters_.count(letter)) {
      log_line("Save file: unusable value of " + name + ", left out");  // one unreadable letter costs only itself
      continue;
    }
    if (!s.empty()) record.letters_[letter] = std::move(s);
  }
  return record;
}
