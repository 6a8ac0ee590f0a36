#pragma once
// What the about screen shows: the letter to the parents, the thanks, the presented
// apps and the maker's addresses, read from about.txt in the asset folder so that the
// words and every address can change without touching the code.
#include <string>
#include <vector>

#include "engine/engine.h"

struct about_app {
  std::string name;
  std::string description;  // one or two lines
  std::string picture;
  std::string url;
};

struct about_content {
  std::vector<std::string> letter;
  std::vector<std::string> thanks;
  std::vector<about_app> apps;
  std::string web;
  std::string mail;
};

// The content of the text (the file's lines); unknown sections and keys are skipped
// with a diagnostic line.
about_content parse_about_content(const std::vector<std::string>& lines);

// about.txt of the asset folder; empty content (and a diagnostic line) when it is missing.
about_content load_about_content(engine::Engine& e);
