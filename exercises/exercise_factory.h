#pragma once
// The one place that knows each exercise's controller kind.
#include "engine/engine.h"

// Creates the controller of exercise `id` at (x, y); nothing for an exercise that has none.
void create_exercise_controller(engine::Engine& e, int id, float x, float y);
// Whether exercise `id` has a controller to play (the others are still to come).
bool exercise_playable(int id);
