#include "ui/exercise_catalogue.h"

using engine::rgb;

const std::array<exercise_entry, 11>& exercise_catalogue() {
  // Names are shown exactly as written here, the lower-case start of exercise 8 too.
  static const std::array<exercise_entry, 11> catalogue = {{
      {1, "Skládání písmenek", "Úroveň: Začátečník", rgb(0xA5B68D), {4, 1, 2, 3}, 3},
      {2, "Čtení písmenek a slov", "Úroveň: Mírně pokročilý", rgb(0xFFD09B), {4, 1, 2, 3}, 7},
      {3, "Učíme se písmenka", "Základní cvičení", rgb(0xE0E5B6), {5}, 1},
      {4, "Písmenková opona", "Úroveň: pokročilý", rgb(0xA1D6B2), {10}, 9},
      {5, "Psaní písmenek", "Úroveň: Začátečník", rgb(0xA2D2DF), {6, 7}, 2},
      {6, "Písmenkové balónky", "Úroveň: Mírně pokročilý", rgb(0xEF9595), {6}, 5},
      {7, "Hledání písmenek", "Úroveň: Pokročilý", rgb(0xE78F81), {6}, 8},
      {8, "písmenkové kostičky", "Úroveň: Pokročilý", rgb(0xDEBACE), {4}, 10},
      {9, "Písmenka a slabiky", "Úroveň: Pokročilý", rgb(0xB3C8CF), {10}, 11},
      {10, "Písmenkové pexeso", "Úroveň: Začátečník", rgb(0xC9BBCF), {10}, 4},
      {11, "Zatoulaná písmenka", "Úroveň: Mírně pokročilý", rgb(0xFFD966), {4, 1, 2}, 6},
  }};
  return catalogue;
}

const exercise_entry* catalogue_entry(int id) {
  for (const auto& e : exercise_catalogue())
    if (e.id == id) return &e;
  return nullptr;
}

std::string exercise_picture(int id) { return "spr_ex_" + std::to_string(id); }
