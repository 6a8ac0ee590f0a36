#pragma once
// The three rounds of a match and its final screen, one row each, keyed by
// exercise_select_id (1000..1003). Everything that differs from round to round is a
// field of its row, the maker of its game too; the match reads the row. A round of a new
// game is its folder tournament/<game>/ and its row.
#include <vector>

#include "core/achievement_fact.h"
#include "engine/engine.h"

class fight_piece;

// Creates a round's game object, which places itself.
using fight_game_maker = fight_piece* (*)(engine::Engine& e, float x, float y, int depth);
template <class Game>
fight_piece* make_round_game(engine::Engine& e, float x, float y, int depth) {
  return e.create<Game>(x, y, depth);
}

struct tournament_round {
  int id;
  const char* title;  // shown over the countdown; nullptr on the final screen
  fight_game_maker make;  // its game; nullptr on the final screen
  int first_slot;  // its three slots of stars_f start here; -1 on the final screen
};

inline constexpr int round_first_id = 1000;
inline constexpr int round_final_id = 1003;
inline constexpr int round_slots = 3;
inline constexpr int match_slots = 9;
inline constexpr int stars_f_size = 11;

// What the matches earn: the first tournament finished, the first gold, every medal.
inline constexpr achievement_fact achievement_first_tournament{
    .index = 12, .title = "Rytíři a princezny", .text = "Dokonči svůj první turnaj\nv Písmenkovém turnaji"};
inline constexpr achievement_fact achievement_first_gold{
    .index = 13, .title = "Zlato nad sůl", .text = "Získej svoji první zlatou medaili\nv Písmenkovém turnaji"};
inline constexpr achievement_fact achievement_all_medals{
    .index = 14, .title = "Na vrcholu světa", .text = "Získej všechny medaile\nv Písmenkovém turnaji"};
inline constexpr achievement_fact tournament_achievements[] = {achievement_first_tournament, achievement_first_gold,
                                                               achievement_all_medals};

// Every row, in play order.
const std::vector<tournament_round>& tournament_rounds();
// By id; nullptr for an id that is no round.
const tournament_round* round_entry(int id);
// The round whose slots hold the first empty slot of the star row (the final screen's
// row once all nine are filled).
const tournament_round& round_of_star_row(const std::vector<int>& stars_f);
