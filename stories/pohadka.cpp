/*
 * Loads a numbered story and cuts it into pages. pohadka joins the file's lines with line feeds
 * again, so that pohadka_pages alone decides what a page is. Callers must expect an empty list.
 */
#include "stories/pohadka.h"

#include "engine/log.h"

std::vector<std::string> pohadka_pages(std::string_view text) {
  constexpr std::string_view white = " \t\r\v\f";
  std::vector<std::string> pages;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    std::size_t first = piece.find_first_not_of(white);
    if (first != std::string_view::npos) {
      std::size_t last = piece.find_last_not_of(white);
      pages.emplace_back(piece.substr(first, last - first + 1));
    }
    // When no line feed is left, end is size() and start becomes size() + 1, which ends the loop.
    start = end + 1;
  }
  return pages;
}

std::vector<std::string> pohadka(const engine::Assets& assets, int k) {
  if (k < 1 || k > 8) return {};
  std::string file = "stories/pohadka_" + std::to_string(k) + ".txt";
  auto lines = assets.read_lines(file);
  if (!lines) {
    engine::log_line("Pohadka: " + file + " not found");
    return {};
  }
  std::string text;
  for (const std::string& line : *lines) text += line + "\n";
  return pohadka_pages(text);
}
