#pragma once
// The game's global state: everything the screens share, and nothing else. Screens
// talk to each other only through these fields; the application controller sets
// them to their start values, the save file restores the saved ones.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/instance.h"
#include "engine/particles.h"

struct achiev_row {
  int earned = 0;
  std::string picture;      // name of the row's picture
  std::string title;        // one line
  std::string description;  // two lines; the second names where it is earned
};

struct global_state {
  float pos_jump = 450;
  float display_width = 1920;
  float display_height = 1080;
  engine::Size logged_display{};  // the display the layout lines were last written for
  std::vector<std::string> words;
  int words_count = 0;
  bool app_is_review = false;
  int set_volume = 1;
  int setup_mode = 0;
  std::string letters_excluded;
  std::string letters_excluded_nw;
  std::string letters_excluded_temp;
  std::string letters_excluded_nw_temp;
  bool letters_dia_block = false;
  bool fails_safe_trigger = false;
  int fails_safe_trigger_counter = 0;
  float position_seznam = 0;
  float position_seznam_book = 0;
  int param_only_big_letters = 1;
  int param_level = 1;
  int param_dia = 1;
  int param_vp = 1;
  int param_vp_nv = 1;
  int param_ltr = 0;
  int param_hnt = 1;
  int param_prisna_kontrola = 0;  // 1: the writing judge also wants every stroke written
  int exercise_select_id = -1;
  int exercise_select_id_fight = 0;
  std::string exercise_select_name;
  engine::SpriteId exercise_select_sprite = -1;
  std::string exercise_last_exer;
  std::vector<int> exercise_select_setup_buttons;
  std::array<achiev_row, 15> achiev{};
  std::vector<int> stars;
  std::vector<int> stars_f;
  std::array<int, 21> fighter_progress{};
  bool mouse_archer = true;
  engine::InstanceId p_system = 0;
  engine::ParticleType p_syste_particle_1;
  engine::ParticleType p_syste_particle_2;
  std::vector<std::pair<engine::SoundId, int>> sound_system_buffer;  // clip, lead-in frames
  std::vector<int> achiev_buffer;  // earned, toast not yet shown: appended by achiev_push only
};

// The one global state of the run.
global_state& global();

