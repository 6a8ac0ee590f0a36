/*
 * Holds the run's one global_state, built at the first call.
 */
#include "core/global_state.h"

global_state& global() {
  static global_state state;
  return state;
}
