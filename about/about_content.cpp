/*
 * Turns the lines of a sectioned text into an about_content. The loader reads about.txt through
 * the engine's assets and hands its lines to the parser, which walks them once and remembers the
 * section named by the last bracketed header. Lines of the two prose sections are kept as written,
 * while those of the app and maker sections are split into a key and a value.
 */
#include "about/about_content.h"

#include "engine/log.h"

namespace {

std::string trimmed(const std::string& text) {
  const char* space = " \t\r";
  auto from = text.find_first_not_of(space);
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(space) - from + 1);
}

// " | " marks where a description breaks into its second line.
std::string description_lines(const std::string& value) {
  std::string out;
  std::size_t from = 0;
  // Each round copies the text before a separator and moves `from` past its three characters, so
  // "A | B" becomes "A", a line break and "B".
  for (auto at = value.find(" | "); at != std::string::npos; at = value.find(" | ", from)) {
    out.append(value, from, at - from).push_back('\n');
    from = at + 3;
  }
  return out.append(value, from, std::string::npos);
}

}  // namespace

about_content parse_about_content(const std::vector<std::string>& lines) {
  about_content c;
  std::string section;
  for (const std::string& raw : lines) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tested on the untrimmed line, so a '#' after leading spaces is ordinary text.
    if (!line.empty() && line[0] == '#') continue;
    std::string bare = trimmed(line);
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') {
      section = bare.substr(1, bare.size() - 2);
      // Each [app] header starts a new entry, which is why apps.back() below has an entry whenever
      // the section is "app".
      if (section == "app") c.apps.emplace_back();
      else if (section != "letter" && section != "thanks" && section != "maker")
        engine::log_line("About: unknown section " + bare);
      continue;
    }
    // Prose is taken before the blank-line test below, so empty lines between paragraphs and
    // leading spaces survive.
    if (section == "letter" || section == "thanks") {
      (section == "letter" ? c.letter : c.thanks).push_back(line);
      continue;
    }
    if (bare.empty() || (section != "app" && section != "maker")) continue;
    // Only the first '=' splits: "url = a?b=c" gives the value "a?b=c".
    auto eq = bare.find('=');
    std::string key = eq == std::string::npos ? bare : trimmed(bare.substr(0, eq));
    std::string value = eq == std::string::npos ? std::string() : trimmed(bare.substr(eq + 1));
    if (section == "maker" && key == "web") c.web = value;
    else if (section == "maker" && key == "mail") c.mail = value;
    else if (section == "app" && key == "name") c.apps.back().name = value;
    else if (section == "app" && key == "description") c.apps.back().description = description_lines(value);
    else if (section == "app" && key == "picture") c.apps.back().picture = value;
    else if (section == "app" && key == "url") c.apps.back().url = value;
    else engine::log_line("About: unknown line " + bare);
  }
  // The blank lines that only separate one section from the next are not text.
  for (auto* text : {&c.letter, &c.thanks})
    while (!text->empty() && trimmed(text->back()).empty()) text->pop_back();
  return c;
}

about_content load_about_content(engine::Engine& e) {
  auto lines = e.assets().read_lines("about.txt");
  if (!lines) {
    engine::log_line("About: about.txt not found");
    return {};
  }
  return parse_about_content(*lines);
}
