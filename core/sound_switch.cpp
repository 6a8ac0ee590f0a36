#include "core/sound_switch.h"

#include "core/global_state.h"
#include "language/sound_system.h"

namespace {
constexpr const char* music_loops[] = {"main_acustic", "bt_music"};
}  // namespace

bool music_may_play() { return global().set_volume > 0 && !global().app_in_background; }

bool effects_may_play() { return global().set_volume > 0; }

bool speech_may_play() { return true; }

void rest_sound_in_background(engine::Engine& e, bool away) {
  global().app_in_background = away;
  // A loop keeps its place, unheard, so it comes back where a child would expect it.
  for (const char* loop : music_loops) e.audio().set_gain(loop, away ? 0.0f : 1.0f, 0);
  if (away) silence_speech(e);
}
