/*
 * Handles a clean tap on one of the letter map's buttons according to its role. Practice goes
 * through fire(), and action() then fills the global exercise selection and changes the screen.
 * The other roles call straight into the controller_mapa_pismen found on the screen.
 */
#include "about/button_mapa.h"

#include "about/controller_mapa_pismen.h"
#include "core/global_state.h"
#include "core/letter_practice.h"
#include "core/save_file.h"
#include "core/shared_ops.h"
#include "ui/exercise_catalogue.h"

using namespace engine;

namespace {
// Balloons ask for one letter at a time and drawn from the letter set: the plainest way
// to meet the shaky letters again.
constexpr int practice_exercise = 6;
}  // namespace

void button_mapa::on_release() {
  Engine& e = engine();
  if (button_lock || fader_locked(e)) return;
  alpha = 1;
  if (!button_activated || !global().mouse_archer) return;
  button_activated = false;
  if (mapa_role == role::practice) {
    fire();
    return;
  }
  sound_f(e, "click");
  auto* map = e.first<controller_mapa_pismen>();
  if (!map) return;
  // ask_reset and answer_reset lay the buttons anew and destroy every button_mapa, this one
  // included, so nothing here may use the button after these calls.
  if (mapa_role == role::print) map->print_sheet();
  else if (mapa_role == role::reset) map->ask_reset();
  else map->answer_reset(mapa_role == role::reset_yes);
}

void button_mapa::action() {
  Engine& e = engine();
  global_state& g = global();
  start_practice(practice_letters_for(g.pismena));
  const exercise_entry* entry = catalogue_entry(practice_exercise);
  g.exercise_select_id = practice_exercise;
  // The exercise may be absent from the catalogue; a general name and an empty option list then
  // stand in.
  g.exercise_select_name = entry ? entry->name : "Cvičení";
  g.exercise_select_sprite = e.assets().sprite(exercise_picture(practice_exercise));
  g.exercise_select_setup_buttons = entry ? entry->options : std::vector<setting_option>{};
  g.setup_mode = 0;
  request_music_fade_out(e);
  g.stars.assign(5, 0);
  save(e);
  e.goto_screen("procvicovani_playroom");
}
