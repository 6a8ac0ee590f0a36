/*
 * Applies match results to the ladder, checks its shape, and derives the list's layout, first
 * camera position and header locks from it. Nothing is stored here: each function works on the
 * ladder or index it is given.
 */
#include "tournament/fighter_progress.h"

#include <algorithm>

bool fighter_progress_finish(fighter_ladder& progress, int k, int stars) {
  if (k < 0 || k >= fighter_tournaments) return false;  // the bonus match, or no tournament
  stars = std::clamp(stars, 0, progress_gold);
  int& entry = progress[static_cast<std::size_t>(k)];
  // Locked (-2) and open (-1) lie below 0, so even a match with no stars turns an open entry into
  // a finished one.
  if (stars > entry) entry = stars;
  // k is at most 19 here, so the next entry is at most 20, the bonus gate.
  int& next = progress[static_cast<std::size_t>(k) + 1];
  if (next != progress_locked) return false;
  next = progress_open;
  return true;
}

bool fighter_progress_valid(const fighter_ladder& progress) {
  int k = 0;
  while (k < fighter_tournaments && progress[k] >= 0 && progress[k] <= progress_gold) ++k;
  bool all_finished = k == fighter_tournaments;
  // The run of finished entries may be followed by one open: 5, 3, -1, -2 passes, while a second
  // -1 fails in the loop below.
  if (k < fighter_tournaments && progress[k] == progress_open) ++k;
  for (; k < fighter_tournaments; ++k)
    if (progress[k] != progress_locked) return false;
  return progress[fighter_bonus_gate] == (all_finished ? progress_open : progress_locked);
}

float fighter_tile_x(int i) {
  float x = 1100 + 700 * static_cast<float>(i);
  // The added gaps pile up: tile 4 stands at 3900, tile 5 at 5500.
  if (i >= 5) x += 900;
  if (i >= 10) x += 1000;
  if (i >= 15) x += 1000;
  return x;
}

float fighter_list_camera(const fighter_ladder& progress, float canvas_width) {
  if (progress[fighter_bonus_gate] != progress_locked) return fighter_list_length - canvas_width;
  if (progress[0] == progress_open) return 0;
  float candidate = 0;
  for (int i = 0; i < fighter_tournaments; ++i)
    if (progress[static_cast<std::size_t>(i)] == progress_open) candidate = fighter_tile_x(i);
  return std::max(0.0f, candidate - 1200);
}

bool fighter_header_locked(const fighter_ladder& progress, int h) {
  switch (h) {
    case 0: return false;
    case 1: return progress[4] == progress_locked;
    case 2: return progress[9] == progress_locked;
    case 3: return progress[14] == progress_locked;
    // The last header waits until entry 19 is finished; the others unlock as soon as their entry
    // is open.
    default: return progress[19] < 0;
  }
}
