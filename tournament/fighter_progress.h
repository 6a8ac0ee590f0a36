#pragma once
// The tournament ladder's progress (fighter_progress of the global state): per
// tournament -2 locked, -1 open, 0..9 the best stars of one match (9 is gold); entry 20
// is the bonus match's gate. The rule below is the only thing that changes it, so the
// ladder always reads as a run of finished tournaments, at most one open, then locked.
#include <array>

using fighter_ladder = std::array<int, 21>;

inline constexpr int fighter_tournaments = 20;
inline constexpr int fighter_bonus_gate = 20;  // the entry that opens the bonus match
inline constexpr int fighter_bonus_id = -100;  // the bonus match's tournament id
inline constexpr int progress_locked = -2;
inline constexpr int progress_open = -1;
inline constexpr int progress_gold = 9;

// A match of tournament k (0..19, or the bonus -100) ended with `stars` lit stars:
// the best result is kept and the next entry opens. True when an entry was opened.
// Any other k changes nothing.
bool fighter_progress_finish(fighter_ladder& progress, int k, int stars);

// Whether the entries keep the ladder's shape: tournaments finished (0..9), then at
// most one open, then locked; the gate open exactly when tournament 20 is finished.
bool fighter_progress_valid(const fighter_ladder& progress);

// Where tile i (0..19) stands on the list; the bonus tile's place.
float fighter_tile_x(int i);
inline constexpr float fighter_bonus_x = 18900;
inline constexpr float fighter_list_length = 19500;

// The list's first camera position: a little before the open tournament, at the very
// start while the first is open, at the far end once all twenty are finished.
float fighter_list_camera(const fighter_ladder& progress, float canvas_width);

// Whether the group header h (0..4) is still shown locked.
bool fighter_header_locked(const fighter_ladder& progress, int h);
