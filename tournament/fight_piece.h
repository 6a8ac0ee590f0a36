#pragma once
// The parent kind of everything a round puts on the match screen: the game object and
// its targets, boats and letters. The match removes them all when the round ends, and
// they ask it before reacting, so nothing of a finished round answers or speaks.
#include "engine/engine.h"

class fight_piece : public engine::Instance {
 public:
  // The round has its three results (and again when it ends): a piece that could still
  // be answered locks itself, a game stops sending new ones.
  virtual void round_results_in() {}
};

// Tells every piece of the round that its results are in.
void lock_fight_pieces(engine::Engine& e);

// Removes every piece of the round still on the screen.
void remove_fight_pieces(engine::Engine& e);

// Does the match still take a result from its round? False once the round has its
// three results, while it ends, on the final screen, and with no match at all.
bool round_takes_results(const engine::Engine& e);

// A game's report of one answer (1 right, 2 wrong) to the match: star_donate and the
// match's result step in the next frame. Ignored when the round takes no more.
void report_to_match(engine::Engine& e, int result);
