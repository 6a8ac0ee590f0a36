#pragma once
// The save file of the child who plays, in the storage area: settings and progress.
// The first child's is "vrindla.dll", the one file a single child has always had.
#include <string>

#include "engine/engine.h"
#include "engine/storage.h"

inline constexpr const char* save_file_name = "vrindla.dll";

// The file of the child who plays now (global().profil_aktivni).
std::string current_save_name();

// Fills the saved globals from the file. A missing (or damaged, hence set aside) file
// is a first start: the start values stay. A value of the wrong type or out of its
// range is read as its key's default, with a diagnostic line naming the key. A file
// that cannot be read, or whose reading failed for a reason of this run (out of memory),
// is left where it is, the start values stay, no save of this run replaces it, and the
// parent is told once on screen. Never throws.
void load(engine::Engine& e);

// The same for the child who plays now, once the device's list of children is known:
// the start of the run and every change of child.
void load_child(engine::Engine& e);

// Sets the saved globals from a loaded file's entries (each missing or unusable key to
// its default).
void apply_save_entries(const engine::StoredEntries& entries);

// Writes every saved global to the file at once; "SAVE" is logged only when it worked.
// The first save of a run that fails is said on screen.
void save(engine::Engine& e);

// The saved globals as the file holds them, in the file's order.
engine::StoredEntries save_entries();
