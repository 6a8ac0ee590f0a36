/*
 * Handles the release without calling the base and leaves the turn to the subclass.
 */
#include "stories/button_pohadka.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

void button_pohadka::on_release() {
  if (button_lock || fader_locked(engine())) return;
  alpha = 1;
  if (button_activated && global().mouse_archer) turn();
}
