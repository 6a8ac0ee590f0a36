/*
 * Splits at newlines first, then packs words greedily into lines where a paragraph measures too
 * wide; each candidate line is measured whole, not summed from word widths.
 */
#include "engine/text_layout.h"

namespace engine {

int count_code_points(std::string_view text) {
  int n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "č" is C4 8D and counts once.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::vector<std::string> break_lines(std::string_view text, float wrap_width, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Equality lets an empty text, or the end after a last newline, still give a line: "a\n" yields
  // "a" and "".
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (wrap_width < 0 || paragraph.empty() || measure(paragraph) <= wrap_width) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      std::size_t pos = 0;
      while (pos < paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // Without the emptiness test, a too-wide first word would push an empty line ahead of
        // itself.
        if (!line.empty() && measure(candidate) > wrap_width) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        if (space == std::string_view::npos) break;
        pos = space + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
