/*
 * Reads the word list file in three layers: read_word_list judges the path and size,
 * parse_word_list turns lines into words, and next_line hands it one line at a time within a byte
 * budget. Only trouble with the file itself makes the result missing or unreadable; a bad line is
 * counted in skipped_lines and the reading goes on.
 */
#include "language/word_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>

bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) n = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 3, cp = c & 0x07;
    else return false;
    // i + n is the index of the character's last byte, so one cut off by the end of the text is
    // refused before the loop could read past it.
    if (i + n >= text.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C5 A1 gives 5, then 5 * 64 + 33 = 353, which is U+0161,
      // "š".
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

namespace {

// One line without its line break; false at the end of the input. Bytes past the cap are
// counted, not kept, so one endless line costs no memory.
bool next_line(std::streambuf& in, std::size_t& budget, std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  bool any = false;
  while (budget > 0) {
    const int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) return any;
    --budget;
    any = true;
    if (c == '\n') return true;
    if (line.size() < word_list_max_line_bytes) line.push_back(static_cast<char>(c));
    else too_long = true;
  }
  // A spent budget reads as the end of the input: what was gathered still counts as a line, and
  // the next call returns false.
  return any;
}

}  // namespace

word_list_read parse_word_list(std::istream& in) {
  word_list_read r;
  r.result = word_list_read::status::ok;
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return r;
  std::size_t budget = word_list_max_bytes;
  std::string line;
  bool too_long = false;
  while (next_line(*buffer, budget, line, too_long)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tested before the clean-up, so only a bare END, with or without a carriage return, closes
    // the list; " END" is taken as a word.
    if (line == "END") break;
    if (too_long) {
      ++r.skipped_lines;
      continue;
    }
    std::erase_if(line, [](char c) { return c == '\b' || c == '\v'; });
    auto first = line.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) continue;  // a blank line is no word
    auto last = line.find_last_not_of(" \t\r\n\f\v");
    std::string word = line.substr(first, last - first + 1);
    if (!is_valid_utf8(word)) {
      ++r.skipped_lines;
      continue;
    }
    r.words.push_back(std::move(word));
  }
  return r;
}

word_list_read read_word_list(const std::string& path) {
  word_list_read r;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;  // missing
    r.result = word_list_read::status::unreadable;
    r.problem = std::error_code(errno, std::generic_category()).message();
    return r;
  }
  // Set ahead of the checks, so each early return below needs only its reason.
  r.result = word_list_read::status::unreadable;
  if (!S_ISREG(info.st_mode)) {
    r.problem = "not a regular file";
    return r;
  }
  if (static_cast<std::size_t>(info.st_size) > word_list_max_bytes) {
    r.problem = "larger than " + std::to_string(word_list_max_bytes) + " bytes";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.problem = "cannot be opened";
    return r;
  }
  return parse_word_list(in);
}
