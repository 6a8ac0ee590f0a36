/*
 * Copies one quiet flag to the lock of each pismenko_cteni tile, but only on the frame where that
 * flag changes.
 */
#include "exercises/items/reading_quiet.h"

#include "core/shared_ops.h"
#include "exercises/exercise_items.h"
#include "exercises/items/pismenko_cteni.h"

void reading_quiet::update(engine::Engine& e) {
  const bool quiet = fader_locked(e) || task_over(e);
  if (quiet == held_) return;
  held_ = quiet;
  for (pismenko_cteni* tile : e.each<pismenko_cteni>()) tile->lock = quiet;
}
