#include "core/controller_MAIN.h"

#include <algorithm>
#include <cmath>

#include "achievements/achiev_table.h"
#include "achievements/controller_achiever.h"
#include "core/global_state.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/shared_ops.h"
#include "core/sound_levels.h"
#include "core/sound_switch.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "language/content_tables.h"
#include "language/speller.h"
#include "ui/button_zpet.h"

using namespace engine;

namespace {
constexpr const char* music = "main_acustic";
constexpr int music_priority = 50;
constexpr int music_ramp_ms = 1000;
}  // namespace

bool is_music_free_screen(const std::string& screen) {
  return screen == "procvicovani_playroom" || screen == "procvicovani_ctenar" || screen == "fighter_fight" ||
         screen == "plus" || screen == "mapa_pismen";  // the map is read, like the page it opens from
}

void controller_MAIN::on_create() {
  persistent = true;
  end_draw_last = true;
  log_line("Controller: MAIN");
  engine().randomize();
  engine().at_background_change([&e = engine()](bool away) { rest_sound_in_background(e, away); });

  global_state& g = global();
  g.pos_jump = 450;
  display_set(engine());
  speller_load(engine(), global());
  load_content_tables(engine());

  // The rest of the globals, in the order of the table that defines them.
  g.app_is_review = false;
  g.set_volume = 1;
  g.app_in_background = engine().in_background();
  g.setup_mode = 0;
  g.letters_excluded.clear();
  g.letters_excluded_nw.clear();
  g.letters_excluded_temp.clear();
  g.letters_excluded_nw_temp.clear();
  g.letters_dia_block = false;
  g.fails_safe_trigger = false;
  g.fails_safe_trigger_counter = 0;
  g.position_seznam = 0;
  g.position_seznam_book = 0;
  g.param_only_big_letters = 1;
  g.param_level = 1;
  g.param_dia = 1;
  g.param_vp = 1;
  g.param_vp_nv = 1;
  g.param_ltr = 0;
  g.param_hnt = 1;
  g.param_prisna_kontrola = 0;
  g.exercise_select_id = -1;
  g.exercise_select_id_fight = 0;
  g.exercise_select_name.clear();
  g.exercise_select_sprite = engine().assets().sprite("spr_placeholder");
  g.exercise_last_exer.clear();
  g.exercise_select_setup_buttons.clear();
  g.achiev = achiev_table();
  g.stars.clear();
  g.stars_f.clear();
  g.fighter_progress.fill(-2);
  g.fighter_progress[0] = -1;
  g.mouse_archer = true;
  g.profily = {profil_ditete{}};
  g.profil_aktivni = 1;
  g.profily_kos.clear();
  g.zvuk_hlas = g.zvuk_efekty = g.zvuk_hudba = 1;
  g.hlasitost_hlas = g.hlasitost_efekty = g.hlasitost_hudba = 100;
  apply_sound_levels(engine());
  g.today = local_day_now();  // read once: from here on the day is passed in
  g.pismena.clear();
  g.practice = letter_practice{};

  effect_fader_enable = false;
  effect_fader_value = 0;
  effect_fader_colour = rgb(0xF8EDE3);
  effect_fader_lock = false;
  mouse_moove = mouse_moove_start = 0;

  animations_init();
  engine().create<controller_achiever>(0, 0, controller_achiever::depth_toast);
  overlay_ = engine().assets().sprite("spr_overlay");
  set_timer(timer_first_load, 10);
  set_timer(timer_music_check, 100);
}

void controller_MAIN::animations_init() {
  global_state& g = global();
  ParticleSystem* ps = engine().create<ParticleSystem>(0, 0, -1000);
  ps->persistent = true;
  g.p_system = ps->id();

  ParticleType& p1 = g.p_syste_particle_1;
  p1 = ParticleType{};
  p1.shape = BuiltinSprite::cloud;
  p1.size_min = 0.1f, p1.size_max = 2, p1.size_change = -0.01f;
  p1.colour(rgb(0x00FFFF));
  p1.alpha_birth = 1, p1.alpha_mid = 0.5f, p1.alpha_death = 0;
  p1.speed_min = 2, p1.speed_max = 15, p1.speed_change = -0.1f;
  p1.direction_min = 0, p1.direction_max = 359, p1.direction_wiggle = 20;
  p1.gravity = 0;
  p1.life_min = 30, p1.life_max = 60;

  ParticleType& p2 = g.p_syste_particle_2;
  p2 = ParticleType{};
  p2.shape = BuiltinSprite::star;
  p2.size_min = 0.3f, p2.size_max = 1, p2.size_change = -0.01f;
  p2.colour_birth = rgb(0xFFFF00), p2.colour_mid = rgb(0xFFA040), p2.colour_death = rgb(0xFFFF00);
  p2.alpha_birth = 1, p2.alpha_mid = 0.5f, p2.alpha_death = 0;
  p2.speed_min = 0.1f, p2.speed_max = 5, p2.speed_change = -0.1f;
  p2.direction_min = 0, p2.direction_max = 359, p2.direction_wiggle = 20;
  p2.gravity = 0.1f, p2.gravity_direction = 270;
  p2.life_min = 50, p2.life_max = 100;
}

void controller_MAIN::on_screen_start() { display_set(engine()); }

// Screen coordinates already hold the camera, so a moving camera counts twice: a
// scrolling list under a still finger is a drag too.
float controller_MAIN::pointer_measure() {
  const Pointer& p = engine().pointer();
  const Camera& cam = engine().camera();
  return cam.x + p.room_x + cam.y + p.room_y;
}

// The measure is taken in the input phase, before the buttons see the same frame's
// hold, so a press that became a drag in this frame already cannot fire.
void controller_MAIN::on_press_anywhere() {
  mouse_moove = mouse_moove_start = pointer_measure();
  global().mouse_archer = true;
}

void controller_MAIN::on_hold_anywhere() {
  if (engine().pointer().pressed) return;  // the press itself set the measure
  float previous = mouse_moove;
  mouse_moove = pointer_measure();
  if (std::fabs(mouse_moove - previous) > 15 || std::fabs(mouse_moove - mouse_moove_start) > 50)
    global().mouse_archer = false;
}

void controller_MAIN::on_update() {
  if (!engine().pointer().held) global().mouse_archer = true;
  if (engine().back_pressed()) press_back_button();
}

// Escape and the Android Back key: a tap on the screen's Back button that is not
// locked (a parental gate locks the page's and brings its own). On the main menu, where
// Back leads nowhere, it is the way out of full screen.
void controller_MAIN::press_back_button() {
  for (auto* back : engine().each<button_zpet>())
    if (!back->button_lock) {
      back->fire();
      return;
    }
  if (!engine().exists<button_zpet>() && engine().screen() == "menu") engine().platform().leave_fullscreen();
}

// No fade runs and no finger is down: its update and late update write what is there.
bool controller_MAIN::at_rest() const {
  return !effect_fader_enable && effect_fader_value <= 0 && !effect_fader_lock && !engine().pointer().held &&
         global().mouse_archer;
}

void controller_MAIN::on_late_update() {
  if (effect_fader_enable) {
    effect_fader_lock = true;
    effect_fader_value += fader_step;
    if (effect_fader_value > 1.5) effect_fader_enable = false;
  } else if (effect_fader_value > 0) {
    effect_fader_value -= fader_step;
  } else {
    effect_fader_lock = false;
  }
}

void controller_MAIN::on_end_draw() {
  Gfx& gfx = engine().gfx();
  const Camera& cam = engine().camera();
  const global_state& g = global();
  float cover = static_cast<float>(std::clamp(effect_fader_value, 0.0, 1.0));
  if (cover > 0)
    gfx.rect(cam.x - 100, cam.y - 100, g.display_width + 200, g.display_height + 200, effect_fader_colour, cover);
  // The vignette's copy at the display's size is the dearest picture of a start: making it
  // took the first frame from 55 to 100 ms. The very first frame (the intro, its title
  // still all but clear) goes out without it, so the window shows at once; the vignette
  // comes with the second.
  if (engine().frame() > 1)
    gfx.sprite_stretched(overlay_, 0, cam.x - 100, cam.y - 100, g.display_width + 100, g.display_height + 100,
                         c_white, 0.5f);
}

void controller_MAIN::on_timer(int timer) {
  Audio& audio = engine().audio();
  switch (timer) {
    case timer_first_load:
      load(engine());
      save_at_quit(engine());
      break;
    case timer_music_check:
      if (music_may_play() && !is_music_free_screen(engine().screen()) && !audio.is_playing(music)) {
        audio.play(music, music_priority);
        audio.set_gain(music, 1, music_ramp_ms);
      }
      set_timer(timer_music_check, 60);
      break;
    case timer_music_fade_out:
      if (audio.is_playing(music)) {
        audio.set_gain(music, 0, music_ramp_ms);
        set_timer(timer_music_stop, 60);
      }
      break;
    case timer_music_stop:
      audio.stop(music);
      break;
    default:
      break;
  }
}
