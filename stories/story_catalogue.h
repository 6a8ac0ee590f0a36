#pragma once
// The eight stories of the library, one row each: the library's tiles, the settings
// screen and the reader read the row, and the text itself lives in the asset folder.
#include <vector>

#include "core/achievement_fact.h"
#include "engine/types.h"

struct story_entry {
  int number;          // in the text store, 1 to 8
  const char* kind;    // the tile's kind name, as the story is known elsewhere
  const char* title;
  int pages;           // what the stored text must split into
  engine::Colour tint;  // of its tile
  const char* cover;   // its picture, on the tile, the settings screen and the page

  int id() const { return 100 + number; }  // in the selection
};

// Earned by reading any story to its end.
inline constexpr achievement_fact story_achievement{.index = 11, .title = "Na dobrou noc",
                                                   .text = "Přečti si svoji první pohádku\nv Pohádkáři"};

// In the library's order.
const std::vector<story_entry>& story_catalogue();
// By id (101 to 108); nullptr for another id.
const story_entry* story_by_id(int id);
