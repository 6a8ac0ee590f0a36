#pragma once
// The story texts: one file a story in the asset folder (stories/pohadka_K.txt), one
// page a line. Inside a page "*" ends a line of text and "**" ends a paragraph; only the
// reader reads those markers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

// A stored text's pages in order: split at every line feed, each piece trimmed of
// white space at both ends (a carriage return, tabs of indentation). A piece that is
// empty after trimming (a blank line, the line end after the last page) is no page.
std::vector<std::string> pohadka_pages(std::string_view text);

// The pages of story k (1 to 8); none for another k or when its file is missing.
std::vector<std::string> pohadka(const engine::Assets& assets, int k);
