/*
 * Turns a round's game into a new object of the matching class, returned as the common
 * fight_piece. The value none leaves the switch and yields nullptr, so callers must allow for it.
 */
#include "tournament/fight_game_factory.h"

#include "tournament/fight_dopln/fight_dopln.h"
#include "tournament/fight_lode/fight_lode.h"
#include "tournament/fight_strelnice/fight_strelnice.h"

fight_piece* create_round_game(engine::Engine& e, fight_game game, float x, float y, int depth) {
  switch (game) {
    case fight_game::strelnice: return e.create<fight_strelnice>(x, y, depth);
    case fight_game::lode: return e.create<fight_lode>(x, y, depth);
    case fight_game::dopln: return e.create<fight_dopln>(x, y, depth);
    case fight_game::none: break;
  }
  return nullptr;
}
