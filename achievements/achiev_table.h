#pragma once
// The fifteen achievements of the record book, and how any activity earns one.
#include <array>

#include "core/global_state.h"
#include "engine/engine.h"

// The achievement table with every earned flag 0.
std::array<achiev_row, 15> achiev_table();

// Earns achievement `index`: a new one is flagged and saved at once, so closing the game
// right after (from a result panel, say) cannot lose it, and is queued for its toast,
// which the announcer shows when the screen allows. One already earned changes nothing.
void achiev_push(engine::Engine& e, int index);
