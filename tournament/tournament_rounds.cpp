/*
 * Holds the table of rounds and finds a row in it, by id or by the first empty slot of the star
 * row.
 */
#include "tournament/tournament_rounds.h"

#include "tournament/fight_dopln/fight_dopln.h"
#include "tournament/fight_lode/fight_lode.h"
#include "tournament/fight_strelnice/fight_strelnice.h"

const std::vector<tournament_round>& tournament_rounds() {
  // Built at the first call and kept for the whole run, so the references and pointers handed out
  // stay valid.
  static const std::vector<tournament_round> rounds = {
      {.id = 1000, .title = "1. kolo", .make = make_round_game<fight_strelnice>, .first_slot = 0},
      {.id = 1001, .title = "2. kolo", .make = make_round_game<fight_lode>, .first_slot = 3},
      {.id = 1002, .title = "3. kolo", .make = make_round_game<fight_dopln>, .first_slot = 6},
      {.id = 1003, .title = nullptr, .make = nullptr, .first_slot = -1},
  };
  return rounds;
}

const tournament_round* round_entry(int id) {
  for (const tournament_round& round : tournament_rounds())
    if (round.id == id) return &round;
  return nullptr;
}

const tournament_round& round_of_star_row(const std::vector<int>& stars_f) {
  const auto& rounds = tournament_rounds();
  for (const tournament_round& round : rounds) {
    // The final screen's row has no slots and stands last, so the search ends there.
    if (round.first_slot < 0) break;
    // Slots beyond the end of a short row count as empty. With slots 0..3 filled and 4 at zero,
    // the second round is returned.
    for (int k = round.first_slot; k < round.first_slot + round_slots; ++k)
      if (static_cast<std::size_t>(k) >= stars_f.size() || stars_f[static_cast<std::size_t>(k)] == 0) return round;
  }
  return rounds.back();
}
