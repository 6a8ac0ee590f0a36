#include "language/letters.h"

#include <algorithm>

#include "engine/log.h"

namespace {

// Lower- and upper-case forms of the fifteen accented letters, in the same order.
const char* const accented_lower[] = {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž"};
const char* const accented_upper[] = {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
const char accented_base[] = {'a', 'c', 'd', 'e', 'e', 'i', 'n', 'o', 'r', 's', 't', 'u', 'u', 'y', 'z'};
constexpr int accented_count = 15;

int find_in(const char* const* table, std::string_view c) {
  for (int k = 0; k < accented_count; ++k)
    if (c == table[k]) return k;
  return -1;
}

std::string upper_char(std::string_view c) {
  if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') return std::string(1, static_cast<char>(c[0] - 'a' + 'A'));
  int k = find_in(accented_lower, c);
  return k >= 0 ? accented_upper[k] : std::string(c);
}

std::string lower_char(std::string_view c) {
  if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') return std::string(1, static_cast<char>(c[0] - 'A' + 'a'));
  int k = find_in(accented_upper, c);
  return k >= 0 ? accented_lower[k] : std::string(c);
}

std::string lower_text(std::string_view text) {
  std::string out;
  for (const auto& c : utf8_chars(text)) out += lower_char(c);
  return out;
}

std::string join(const std::vector<int>& v) {
  std::string s = "[";
  for (std::size_t k = 0; k < v.size(); ++k) {
    if (k) s += ',';
    s += std::to_string(v[k]);
  }
  return s + "]";
}

}  // namespace

std::vector<std::string> utf8_chars(std::string_view text) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    n = std::min(n, text.size() - i);
    chars.emplace_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

int syntetizator_char(std::string_view letter) {
  std::string c = s2v(letter);
  if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') return c[0] - 'A';
  if (c == "Á") return 100;
  if (c == "Č") return 201;
  if (c == "Ď") return 301;
  return -1;
}

std::string syntetizator_char_rev(int index) {
  if (index >= 0 && index <= 25) return std::string(1, static_cast<char>('A' + index));
  if (index == 100) return "Á";
  if (index == 201) return "Č";
  if (index == 301) return "Ď";
  return "-1";
}

std::vector<int> syntetizator_array(std::string_view text) {
  std::vector<int> indices;
  for (const auto& c : utf8_chars(text)) indices.push_back(syntetizator_char(c));
  engine::log_line("Array chars: " + join(indices));
  return indices;
}

std::string czech_upper(std::string_view text) {
  std::string out;
  for (const auto& c : utf8_chars(text)) out += upper_char(c);
  return out;
}

std::string s2v(std::string_view letter) { return czech_upper(letter); }

std::string v2ss(std::string_view letter) { return lower_text(letter); }

std::string s2m(std::string_view letter) {
  int k = find_in(accented_upper, letter);
  return k >= 0 ? accented_lower[k] : std::string(letter);
}

std::string s2n(std::string_view letter) {
  int k = find_in(accented_lower, letter);
  return k >= 0 ? std::string(1, accented_base[k]) : std::string(letter);
}

int speller_check_dia(std::string_view text) {
  // Every accented Czech letter is two bytes long: look only at two-byte sequences.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0xC3 || lead > 0xC5) continue;
    std::string_view c = text.substr(i, 2);
    if (find_in(accented_lower, c) >= 0 || find_in(accented_upper, c) >= 0) return 1;
  }
  return 0;
}

std::string check_letter(engine::Engine& e, std::string_view excluded) {
  engine::log_line("Checker LTR");
  bool any_left = false;
  for (char c = 'A'; c <= 'Z' && !any_left; ++c) any_left = excluded.find(c) == std::string_view::npos;
  if (!any_left) {
    // Every letter excluded would never end; the caller broke its promise, so any
    // letter is better than a frozen game.
    engine::log_line("Checker LTR: every letter is excluded");
    return syntetizator_char_rev(e.random().range(0, 25));
  }
  for (;;) {
    std::string letter = syntetizator_char_rev(e.random().range(0, 25));
    if (excluded.find(letter) == std::string_view::npos) return letter;
  }
}

namespace {

// The key that names a letter's or syllable's clips: the lower-case text, with an
// accented letter spelt out by its mark (č -> c_hacek) and the y-syllables that
// sound like i-syllables sharing their key.
std::string clip_key(const std::string& c) {
  static const char* const caron[] = {"ě", "š", "č", "ř", "ž", "ň", "ď", "ť"};
  static const char* const acute[] = {"á", "é", "í", "ý", "ó", "ú"};
  static const char* const y_syllables[] = {"by", "cy", "fy", "gy", "hy", "chy", "jy", "ky",
                                            "ly", "my", "py", "ry", "sy", "vy", "zy"};
  auto in = [&c](auto& list) { return std::find(std::begin(list), std::end(list), c) != std::end(list); };
  // Built by appending: the same expression with operator+ trips a false warning of GCC 12.
  std::string key;
  if (in(caron)) key.append(s2n(c)).append("_hacek");
  else if (in(acute)) key.append(s2n(c)).append("_carka");
  else if (c == "ů") key.append("u_kolecko");
  else if (in(y_syllables)) key.append(c, 0, c.size() - 1).append("i");  // these share the i clips
  else key.append(c);
  return key;
}

engine::SoundId find_clip(engine::Engine& e, const std::string& name) {
  engine::SoundId clip = e.audio().find(name);
  std::string result = "Synth clip: ";
  if (clip >= 0) result.append(name);
  else result.append("none (").append(name).append(")");
  engine::log_line(result);
  return clip;
}

}  // namespace

engine::SoundId synth_alphabet(engine::Engine& e, std::string_view input) {
  engine::log_line("Synth alphabet: " + std::string(input));
  std::string c = lower_text(s2m(input));
  engine::log_line("INPUT:" + c);
  return find_clip(e, "ltr_" + clip_key(c));
}

engine::SoundId synth_hlaska(engine::Engine& e, std::string_view input) {
  std::string c = lower_text(s2m(input));
  // A syllable is read as a syllable; only a single letter, or ch, has a sound of its own.
  if (utf8_chars(c).size() != 1 && c != "ch") return synth_alphabet(e, input);
  engine::log_line("Synth sound: " + std::string(input));
  return find_clip(e, "hlaska_" + clip_key(c));
}
