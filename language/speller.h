#pragma once
// The word list: read once at start-up from the installed files.
#include <string_view>

#include "engine/engine.h"

// Fills words and words_count from "spell.dll". A missing file is reported to the
// parent with a message box; the list then stays empty and the game goes on.
void speller_load(engine::Engine& e);

// Is the text valid UTF-8? A word-list line that is not is skipped.
bool is_valid_utf8(std::string_view text);
