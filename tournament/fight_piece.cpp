/*
 * Connects a round's pieces with the match by looking both up by type, so neither holds a pointer
 * to the other. With no match present, no result is accepted and a report has no effect.
 */
#include "tournament/fight_piece.h"

#include "tournament/controller_fighter_fight.h"

void remove_fight_pieces(engine::Engine& e) { e.destroy_all<fight_piece>(); }

void lock_fight_pieces(engine::Engine& e) {
  for (auto* piece : e.each<fight_piece>()) piece->round_results_in();
}

bool round_takes_results(const engine::Engine& e) {
  const auto* match = e.first<controller_fighter_fight>();
  return match && match->takes_results();
}

void report_to_match(engine::Engine& e, int result) {
  if (auto* match = e.first<controller_fighter_fight>()) match->report(result);
}
