#include "ui/exercise_catalogue.h"

#include <algorithm>

#include "core/global_state.h"

using engine::rgb;

namespace {
constexpr extra_button skip_button{.kind = extra_button::skip};
constexpr extra_button next_button(const char* caption) { return {.kind = extra_button::next, .caption = caption}; }
constexpr extra_button progress_button(float step) {
  return {.kind = extra_button::next, .caption = "Pokračovat", .progress = true, .progress_step = step};
}
}  // namespace

const std::vector<exercise_entry>& exercise_catalogue() {
  static const std::vector<exercise_entry> catalogue = {
      {.id = 1,
       .kind = "procvicovani_skladani_pismenek",
       .name = "Skládání písmenek",
       .level = "Úroveň: Začátečník",
       .tint = rgb(0xA5B68D),
       .picture = "spr_ex_1",
       .options = {4, 1, 2, 3},
       .task = "Poskládej z písmenek slovo ve správném pořadí",
       .place = 3,
       .extra = skip_button,
       .achievement = 2},
      {.id = 2,
       .kind = "procvicovani_cteni_pismenek_a_slov",
       .name = "Čtení písmenek a slov",
       .level = "Úroveň: Mírně pokročilý",
       .tint = rgb(0xFFD09B),
       .picture = "spr_ex_2",
       .options = {4, 1, 2, 3},
       .task = "Čti písmenka nebo celá slova. Písmenko se po stisknutí přečte.",
       .place = 7,
       .extra = next_button(nullptr),
       .achievement = 7},
      {.id = 3,
       .kind = "procvicovani_ucime_se_pismenka",
       .name = "Učíme se písmenka",
       .level = "Základní cvičení",
       .tint = rgb(0xE0E5B6),
       .picture = "spr_ex_3",
       .options = {5},
       .task = "Plň zábavné úkoly, které ti pomohou se písmenko naučit.",
       .place = 1,
       .basic = true,
       .extra = next_button("Pokračovat"),
       .skip_on_failures = false,
       .achievement = 0,
       .review_on_leave = true,
       .demonstration = demonstration_kind::always},
      {.id = 4,
       .kind = "procvicovani_pismenkova_opona",
       .name = "Písmenková opona",
       .level = "Úroveň: Pokročilý",
       .tint = rgb(0xA1D6B2),
       .picture = "spr_ex_4",
       .options = {10},
       .task = "Poskládej z písmenek slovo a zjisti, co se skrývá za oponou",
       .place = 9,
       .extra = skip_button,
       .achievement = 8},
      {.id = 5,
       .kind = "procvicovani_psani_pismenek",
       .name = "Psaní písmenek",
       .level = "Úroveň: Začátečník",
       .tint = rgb(0xA2D2DF),
       .picture = "spr_ex_5",
       .options = {6, 7, 8},
       .task = "Napiš písmenko přesně podle předlohy.",
       .place = 2,
       .letter_set = letter_set_kind::letters,
       .extra = {.kind = extra_button::next, .caption = "Zkontrolovat", .judging = true},
       .achievement = 1,
       .demonstration = demonstration_kind::by_setting,
       .strict_check = strict_check_kind::by_setting},
      {.id = 6,
       .kind = "procvicovani_pismenkove_balonky",
       .name = "Písmenkové balónky",
       .level = "Úroveň: Mírně pokročilý",
       .tint = rgb(0xEF9595),
       .picture = "spr_ex_6",
       .options = {6},
       .task = "Chytej balónky se správným písmenkem.",
       .place = 5,
       .letter_set = letter_set_kind::letters,
       .extra = progress_button(35),
       .achievement = 4},
      {.id = 7,
       .kind = "procvicovani_hledani_pismenek",
       .name = "Hledání písmenek",
       .level = "Úroveň: Pokročilý",
       .tint = rgb(0xE78F81),
       .picture = "spr_ex_7",
       .options = {6},
       .task = "Hledej písmenka ve slovech",
       .place = 8,
       .letter_set = letter_set_kind::letters,
       .extra = progress_button(0),
       .achievement = 6},
      {.id = 8,
       .kind = "procvicovani_pismenkove_kosticky",
       .name = "Písmenkové kostičky",
       .level = "Úroveň: Pokročilý",
       .tint = rgb(0xDEBACE),
       .picture = "spr_ex_8",
       .options = {6},  // its letters are the letter exercises' set, so is its box
       .task = "Spoj stejné velké a malé písmeno.",
       .place = 10,
       .letter_set = letter_set_kind::letters,
       .extra = skip_button,
       .achievement = 9},
      {.id = 9,
       .kind = "procvicovani_slabiky",
       .name = "Písmenka a slabiky",
       .level = "Úroveň: Pokročilý",
       .tint = rgb(0xB3C8CF),
       .picture = "spr_ex_9",
       .options = {10},
       .task = "Vyslov správně jednotlivá písmenka a pak slabiku.\nStisknutím se písmenko i slabika přečte.",
       .place = 11,
       .extra = next_button("Pokračovat"),
       .achievement = 10},
      {.id = 10,
       .kind = "procvicovani_pismenkove_pexeso",
       .name = "Písmenkové pexeso",
       .level = "Úroveň: Začátečník",
       .tint = rgb(0xC9BBCF),
       .picture = "spr_ex_10",
       .options = {10},
       .task = "Otáčej kartičky a hledej stejná písmenka.",
       .place = 4,
       // 200/17: the ninth step passes 100
       .extra = progress_button(200.0f / 17.0f),
       .achievement = 3},
      {.id = 11,
       .kind = "procvicovani_zatoulana_pismenka",
       .name = "Zatoulaná písmenka",
       .level = "Úroveň: Mírně pokročilý",
       .tint = rgb(0xFFD966),
       .picture = "spr_ex_11",
       .options = {4, 1, 2},
       .task = "Poskládej slovo ze správných písmenek.",
       .place = 6,
       .extra = skip_button,
       .achievement = 5},
  };
  return catalogue;
}

const exercise_entry* catalogue_entry(int id) {
  for (const auto& e : exercise_catalogue())
    if (e.id == id) return &e;
  return nullptr;
}

std::vector<const exercise_entry*> exercises_in_list_order() {
  std::vector<const exercise_entry*> order;
  for (const auto& e : exercise_catalogue()) order.push_back(&e);
  std::sort(order.begin(), order.end(), [](const exercise_entry* a, const exercise_entry* b) { return a->place < b->place; });
  return order;
}

const exercise_entry* selected_exercise() { return catalogue_entry(global().exercise_select_id); }

std::string exercise_picture(int id) {
  const exercise_entry* entry = catalogue_entry(id);
  return entry ? entry->picture : "spr_ex_1";
}

bool demonstration_wanted(const exercise_entry* entry) {
  if (!entry) return false;
  switch (entry->demonstration) {
    case demonstration_kind::always: return true;
    case demonstration_kind::by_setting: return global().param_hnt == 1;
    default: return false;
  }
}

bool strict_check_wanted(const exercise_entry* entry) {
  return entry && entry->strict_check == strict_check_kind::by_setting && global().param_prisna_kontrola == 1;
}

std::string exercise_task_clip(const exercise_entry& entry) { return "ukol_" + std::to_string(entry.id); }

std::string task_text(int id) {
  if (const exercise_entry* entry = catalogue_entry(id)) return entry->task;
  if (id > 100 && id < 150) return "Stisknutím písmenka se písmenko přečte.\nZáložky vlevo podtrhnou řádek pro lehčí orientaci.";
  return {};
}
