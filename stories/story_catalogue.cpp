/*
 * Holds the table of stories and finds a row by its id. The table is built at the first call and
 * lasts until the program ends, so references and pointers to its rows stay valid.
 */
#include "stories/story_catalogue.h"

using engine::rgb;

const std::vector<story_entry>& story_catalogue() {
  static const std::vector<story_entry> stories{
      {1, "pohadky_veverka_zvedavka", "Veverka Zvědavka", 13, rgb(0xF6C6A8), "spr_cover_1"},
      {2, "pohadky_snek_stepan", "Šnek Štěpán", 9, rgb(0xC8E6C9), "spr_cover_2"},
      {3, "pohadky_krecek_kvido", "Křeček Kvído", 13, rgb(0xFFE0B2), "spr_cover_3"},
      {4, "pohadky_kralicek_cumacek", "Králíček Čumáček", 8, rgb(0xF8BBD0), "spr_cover_4"},
      {5, "pohadky_maly_mravenec", "Malý mravenec", 8, rgb(0xD7CCC8), "spr_cover_5"},
      {6, "pohadky_medved_misa", "Medvěd Míša", 9, rgb(0xFFECB3), "spr_cover_6"},
      {7, "pohadky_had_honzik", "Had Honzík", 12, rgb(0xB2DFDB), "spr_cover_7"},
      {8, "pohadky_prasatko_libuska", "Prasátko Libuška", 15, rgb(0xF3C5D5), "spr_cover_8"},
  };
  return stories;
}

// Compares with id(), not with the row's first number; an unknown id gives nullptr, which callers
// must check.
const story_entry* story_by_id(int id) {
  for (const story_entry& s : story_catalogue())
    if (s.id() == id) return &s;
  return nullptr;
}
