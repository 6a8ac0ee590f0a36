#pragma once
// Every screen of the game by name, and the start of a run.
#include "engine/engine.h"

// Registers every screen with its controller.
void register_screens(engine::Engine& e);

// The start-up of a run: the failure handler, the application controller, the intro.
void start_game(engine::Engine& e);
