#pragma once
// The right- and wrong-answer animations placed over an answered item: a green tick that
// grows in, and a red cross that shakes.
#include "engine/engine.h"
#include "engine/sequence.h"

inline constexpr const char* sequence_right = "sq_right";
inline constexpr const char* sequence_wrong = "sq_wrong";

// Places the feedback at (x, y), replacing the previous one of the same item (its id in
// `slot`); scale 1 for cards, 0.4 for letter tiles.
void place_feedback(engine::Engine& e, bool right, float x, float y, float scale, engine::InstanceId& slot);
