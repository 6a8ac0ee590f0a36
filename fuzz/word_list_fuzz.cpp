// The word list's reading: any bytes give a list of non-empty, trimmed, bounded UTF-8
// words.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "language/word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  word_list_read list = parse_word_list(in);
  for (const std::string& word : list.words) {
    if (word.empty() || word.size() > word_list_max_line_bytes || !is_valid_utf8(word)) std::abort();
    if (word.front() == ' ' || word.back() == ' ') std::abort();
  }
  return 0;
}
