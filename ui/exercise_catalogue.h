#pragma once
// The eleven exercises: name, level text, tile tint, the option buttons of their
// settings screen and their place in the list.
#include <array>
#include <string>
#include <vector>

#include "engine/types.h"

struct exercise_entry {
  int id;
  const char* name;
  const char* level;
  engine::Colour tint;
  std::vector<int> options;  // option buttons of the settings screen, top to bottom
  int place;                 // 1 = first in the list
};

// By id: catalogue_entry(3) is "Učíme se písmenka"; nullptr for an unknown id.
const exercise_entry* catalogue_entry(int id);
// All eleven in id order.
const std::array<exercise_entry, 11>& exercise_catalogue();
// The picture of an exercise.
std::string exercise_picture(int id);
