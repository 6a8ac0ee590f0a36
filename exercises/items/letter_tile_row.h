#pragma once
// A word laid out as a row of letter tiles, centred in a span: 100 apart as the game
// lays them, closer for a word that would not fit, so no tile leaves the canvas.
#include <string>
#include <vector>

#include "engine/engine.h"

class usp_interactiver_p;

// The tiles' step for a word of n letters between left and right.
float letter_tile_step(int n, float left, float right);

// One interactive tile per character of the word at height y, in reading order; each
// tile's touch area is no wider than its step, so one tap answers one tile.
std::vector<usp_interactiver_p*> lay_letter_tile_row(engine::Engine& e, const std::vector<std::string>& word, float left,
                                                     float right, float y);
