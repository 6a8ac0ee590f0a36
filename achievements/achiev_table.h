#pragma once
// The record book's achievements, and how any activity earns one.
#include <vector>

#include "core/global_state.h"
#include "engine/engine.h"

// The achievement table with every earned flag 0: one card for each achievement an
// activity's row names (every exercise's, the stories', the tournament's), at its index.
std::vector<achiev_row> achiev_table();

// Earns achievement `index`: a new one is flagged and saved at once, so closing the game
// right after (from a result panel, say) cannot lose it, and is queued for its toast,
// which the announcer shows when the screen allows. One already earned changes nothing.
void achiev_push(engine::Engine& e, int index);
