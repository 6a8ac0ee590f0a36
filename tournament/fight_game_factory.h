#pragma once
// The game of a round, by the round row's game: one line per game.
#include "engine/engine.h"
#include "tournament/tournament_rounds.h"

class fight_piece;

// Creates the round's game object (nullptr for none); the game places itself.
fight_piece* create_round_game(engine::Engine& e, fight_game game, float x, float y, int depth);
