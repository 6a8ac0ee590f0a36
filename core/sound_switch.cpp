#include "core/sound_switch.h"

#include "core/global_state.h"

bool music_may_play() { return global().set_volume > 0; }

bool effects_may_play() { return global().set_volume > 0; }

bool speech_may_play() { return true; }
