#pragma once
// The save file "vrindla.dll" in the storage area: the child's settings and progress.
#include "engine/engine.h"
#include "engine/storage.h"

inline constexpr const char* save_file_name = "vrindla.dll";

// Fills the saved globals from the file. A missing (or damaged, hence set aside) file
// is a first start: the start values stay. A value of the wrong type or out of its
// range is read as its key's default, with a diagnostic line naming the key.
void load(engine::Engine& e);

// Writes every saved global to the file at once.
void save(engine::Engine& e);

// The saved globals as the file holds them, in the file's order.
engine::StoredEntries save_entries();
