#pragma once
// The heading the shooting range and the boats share: "Najdi písmenko" with the letter
// to find under it.
#include <string>

#include "engine/engine.h"

void draw_letter_to_find(engine::Engine& e, const std::string& letter);
