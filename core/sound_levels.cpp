/*
 * Sorts clips by name into voice, effects and music, and passes the settings on to the audio as
 * one level per group. The enum's values serve directly as the audio's group numbers.
 */
#include "core/sound_levels.h"

#include <array>

#include "core/global_state.h"

using namespace engine;

zvuk_cast cast_klipu(std::string_view clip) {
  static constexpr std::array<std::string_view, 2> music = {"main_acustic", "bt_music"};
  // Every clip that is not spoken; a test holds this to the table of sounds.
  static constexpr std::array<std::string_view, 15> effects = {
      "snd_test", "click",  "pup",    "s_c",          "ding_s",     "waiting", "true", "false",
      "star",     "achiev", "winner", "winner_short", "spark_open", "start",   "nextr"};
  for (std::string_view m : music)
    if (clip == m) return zvuk_cast::hudba;
  for (std::string_view f : effects)
    if (clip == f) return zvuk_cast::efekty;
  // A name in neither list counts as speech, so a new effect or music clip must be listed above.
  return zvuk_cast::hlas;
}

namespace {
// 70 becomes 0.7 when the part is on; off gives 0, at which the audio stops the group's plays.
float level(int on, int volume) { return on ? static_cast<float>(volume) / 100.0f : 0.0f; }
}  // namespace

void apply_sound_levels(Engine& e) {
  const global_state& g = global();
  Audio& audio = e.audio();
  const auto& sounds = e.assets().sounds();
  // Groups come first: setting a level looks up each playing clip's group.
  for (std::size_t id = 0; id < sounds.size(); ++id)
    audio.set_clip_group(static_cast<SoundId>(id), static_cast<int>(cast_klipu(sounds[id].name)));
  audio.set_group_level(static_cast<int>(zvuk_cast::hlas), level(g.zvuk_hlas, g.hlasitost_hlas));
  audio.set_group_level(static_cast<int>(zvuk_cast::efekty), level(g.zvuk_efekty, g.hlasitost_efekty));
  audio.set_group_level(static_cast<int>(zvuk_cast::hudba), level(g.zvuk_hudba, g.hlasitost_hudba));
}
