#pragma once
// The local calendar date, as the one number the game counts days in.

namespace engine {

// Today in the local time zone, as days since 1 January 1970. The game reads it once at
// start and passes it on, so nothing in its logic depends on the wall clock.
int local_day_now();

}  // namespace engine
