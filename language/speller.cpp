#include "language/speller.h"

#include <algorithm>
#include <cstdint>

#include "core/global_state.h"
#include "engine/log.h"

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
    if (i + n >= text.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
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

void speller_load(engine::Engine& e) {
  global_state& g = global();
  g.words.clear();
  g.words_count = 0;
  auto lines = e.assets().read_lines("spell.dll");
  if (!lines) {
    engine::log_line("Soubor knihovny spell.dll nenalezen");
    e.platform().message_box("Vrindla", "Data aplikace byla poškozena. Přeinstalujete prosím aplikaci.");
    return;
  }
  engine::log_line("Soubor knihovny spell.dll nalezen");
  for (std::string& line : *lines) {
    if (line == "END") break;
    std::erase_if(line, [](char c) { return c == '\b' || c == '\v'; });
    auto first = line.find_first_not_of(" \t\r\n\f\v");
    auto last = line.find_last_not_of(" \t\r\n\f\v");
    line = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    if (!is_valid_utf8(line)) {
      engine::log_line("Spell list: skipping a line that is not UTF-8 text");
      continue;
    }
    g.words.push_back(std::move(line));
  }
  g.words_count = static_cast<int>(g.words.size());
  engine::log_line("Nacteno pismen: " + std::to_string(g.words_count));
}
