/*
 * Turns a child's letter record into short Czech phrases, reading the record and never changing
 * it. The summary and the detail lines build on the same small helpers for counts and days. Ages
 * come from subtracting whole day numbers, so `today` must count days the way the record does.
 */
#include "about/letter_map_text.h"

namespace {

// The mark for more appears only past the limit: with `most` at 8, eight letters are listed
// plainly, while nine give the first eight and " …".
std::string joined(const std::vector<std::string>& letters, std::size_t most) {
  std::string out;
  for (std::size_t k = 0; k < letters.size() && k < most; ++k) {
    if (k) out += ", ";
    out += letters[k];
  }
  if (letters.size() > most) out += " …";
  return out;
}

std::string times(std::uint32_t n) { return std::to_string(n) + "×"; }

}  // namespace

std::string count_of_letters(int n) {
  // 1 takes the first form, 2 to 4 the second, and everything else the third, so 0 and 22 both
  // read "písmen".
  const char* word = n == 1 ? "písmeno" : (n >= 2 && n <= 4) ? "písmena" : "písmen";
  return std::to_string(n) + " " + word;
}

std::string days_ago(int day, int today) {
  const int d = today - day;
  // A day later than today gives a negative difference and also reads as today.
  if (d <= 0) return "dnes";
  if (d == 1) return "včera";
  return "před " + std::to_string(d) + " dny";
}

std::string letter_map_summary(const letter_record& record, int today) {
  // Eight letters a list: a long list would run off the line, and the tiles show the rest.
  constexpr std::size_t most = 8;
  const auto sure = record.sure_letters();
  const auto shaky = record.shaky_letters();
  return "Tento týden: " + count_of_letters(record.letters_this_week(today)) +
         ", jistá: " + (sure.empty() ? "zatím žádná" : joined(sure, most)) +
         "; nejistá: " + (shaky.empty() ? "žádná" : joined(shaky, most));
}

std::vector<std::string> letter_map_detail(const letter_record& record, const std::string& letter, int today) {
  const letter_stats* s = record.find(letter);
  if (!s) return {letter + ": zatím jsme se nepotkali"};
  const auto& n = s->counts;
  std::string counts = letter + ": viděno " + times(n[letter_stats::met]) + ", napsáno " + times(n[letter_stats::traced]);
  if (n[letter_stats::traced_strict] > 0) counts += " (přísně " + times(n[letter_stats::traced_strict]) + ")";
  counts += ", poznáno " + times(n[letter_stats::recognised]) + ", spleteno " + times(n[letter_stats::confused]);
  std::string second;
  if (!s->taken_for.empty()) {
    second = "Plete si: ";
    for (std::size_t k = 0; k < s->taken_for.size(); ++k) {
      if (k) second += ", ";
      second += letter + " ↔ " + s->taken_for[k].first + " " + times(s->taken_for[k].second);
    }
    second += ". ";
  }
  second += "Naposledy " + days_ago(s->last_any(), today);
  // The day of the last mix-up is read only when at least one was counted.
  if (n[letter_stats::confused] > 0) second += ", spleteno " + days_ago(s->last_day[letter_stats::confused], today);
  return {counts, second + "."};
}

std::vector<std::string> letter_map_letters(const letter_record& record) {
  std::vector<std::string> out;
  for (const auto& key : letter_record::alphabet()) {
    // A key of two or more bytes, such as an accented letter in UTF-8, is no base letter and needs
    // an entry in the record to be listed.
    const bool base = key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z';
    if (base || record.find(key)) out.emplace_back(key);
  }
  return out;
}
