#pragma once
// Saving where a change would otherwise be lost: when the settings screen is left in
// any way, and at every clean end of the run (the window closed, the system asking the
// program to quit). A parent who saw a setting applied finds it at the next start.
#include "engine/engine.h"
#include "engine/storage.h"

// Called right after the load: saves at a clean quit when the saved globals changed.
// Before the load nothing may save, so nothing is armed until then.
void save_at_quit(engine::Engine& e);

// Saves when the saved globals differ from the file or, with no file yet (a first
// start), from `unchanged`, the values they were when the caller began; else nothing.
void save_if_changed(engine::Engine& e, const engine::StoredEntries& unchanged);
