#pragma once
// Reading the word list file: one word a line up to "END". Kept apart from the finder
// so that the reading alone can be fed any bytes (the fuzz harness does).
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

struct word_list_read {
  enum class status { ok, missing, unreadable };
  status result = status::missing;
  std::vector<std::string> words;
  std::string problem;     // why it is unreadable
  int skipped_lines = 0;   // too long, or not UTF-8 text
};

// The shipped list is some 20 KB with words of at most a few dozen bytes; these bounds
// keep a damaged install from holding the start-up for long or filling the memory.
inline constexpr std::size_t word_list_max_bytes = 8 * 1024 * 1024;
inline constexpr std::size_t word_list_max_line_bytes = 256;

// Is the text valid UTF-8? A word-list line that is not is skipped.
bool is_valid_utf8(std::string_view text);

// The words of the text in `in`, read up to the line "END" or the end: backspaces and
// vertical tabs removed, white space trimmed, blank lines, over-long lines and lines that
// are not UTF-8 skipped. At most word_list_max_bytes are read.
word_list_read parse_word_list(std::istream& in);

// The same from a file; a path that is not a regular file of at most
// word_list_max_bytes is unreadable.
word_list_read read_word_list(const std::string& path);
