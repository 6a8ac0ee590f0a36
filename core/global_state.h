#pragma once
// The game's global state: everything the screens share, and nothing else. Screens
// talk to each other only through these fields; the application controller sets
// them to their start values, the save file restores the saved ones.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/letter_practice.h"
#include "core/letter_record.h"
#include "engine/assets.h"
#include "engine/instance.h"
#include "engine/particles.h"
#include "language/word_pool.h"

struct achiev_row {
  int earned = 0;
  std::string picture;      // name of the row's picture
  std::string title;        // one line
  std::string description;  // two lines; the second names where it is earned
};

// One child who plays on this device: a slot 1 to 4 (its save file follows from it),
// the name a parent typed and the animal that stands for it.
struct profil_ditete {
  int slot = 1;
  std::string jmeno;
  int zvire = 0;
};

enum class setting_option;  // ui/setting_options.h

// The word finder's fields (the list, the word exercises' letter set, the failsafe walk)
// are its word_pool: language/ is handed them, never the rest.
struct global_state : word_pool {
  float pos_jump = 450;
  float display_width = 1920;
  float display_height = 1080;
  engine::Size logged_display{};  // the display the layout lines were last written for
  bool app_is_review = false;
  int set_volume = 1;
  bool app_in_background = false;
  std::int64_t parental_gate_open_after = 0;  // frame: a wrong answer keeps the gate shut until then  // the window is minimised or has lost its focus
  int setup_mode = 0;
  std::string letters_excluded_nw;
  std::string letters_excluded_temp;
  std::string letters_excluded_nw_temp;
  float position_seznam = 0;
  float position_seznam_book = 0;
  int param_only_big_letters = 1;
  int param_level = 1;
  int param_dia = 1;
  int param_vp_nv = 1;
  int param_ltr = 0;
  int param_hnt = 1;
  int param_prisna_kontrola = 0;  // 1: the writing judge also wants every stroke written
  // The marked letters (Č, Ř, Š, …, CH) in the exercises that pick single letters: one
  // switch per exercise id (1..11), one for the tournament's letter games, off at first.
  std::array<int, 12> param_hacky{};
  int param_hacky_turnaj = 0;
  int param_ltr_hacky = 0;                  // the learnt letter with them on: its place in the 42
  std::string letters_excluded_nw_hacky;    // marked letters left out, capitals joined by spaces
  std::string letters_excluded_nw_hacky_temp;
  int exercise_select_id = -1;
  int exercise_select_id_fight = 0;
  std::string exercise_select_name;
  engine::SpriteId exercise_select_sprite = -1;
  std::string exercise_last_exer;
  std::vector<setting_option> exercise_select_setup_buttons;
  std::vector<achiev_row> achiev;  // the record book, one card per achievement (achiev_table)
  std::vector<int> stars;
  std::vector<int> stars_f;
  std::array<int, 21> fighter_progress{};
  bool mouse_archer = true;
  engine::InstanceId p_system = 0;
  engine::ParticleType p_syste_particle_1;
  engine::ParticleType p_syste_particle_2;
  std::vector<int> achiev_buffer;  // earned, toast not yet shown: appended by achiev_push only
  // The children of this device, in slot order, and whose game it is now.
  std::vector<profil_ditete> profily;  // one, the first, from the start of the run
  int profil_aktivni = 1;
  // Save files of deleted children, set aside, with the starts they still wait before
  // they are removed.
  std::vector<std::pair<std::string, int>> profily_kos;
  int profil_upravovany = 0;  // the child the editor screen changes; 0: a new one
  // The parent's sound, part by part (saved with the child): each part on or off with a
  // volume of 0 to 100. The sound switch of the main menu stays over the effects and the
  // music as it always was.
  int zvuk_hlas = 1;
  int zvuk_efekty = 1;
  int zvuk_hudba = 1;
  int hlasitost_hlas = 100;
  int hlasitost_efekty = 100;
  int hlasitost_hudba = 100;
  // The save file was there but this run could not read it: no save may replace it.
  bool save_file_kept_unread = false;
  // The parent has been told that progress is not being kept (once a run).
  bool save_trouble_said = false;
  int today = 0;              // the local date at start, in days; the record's dates count in these
  letter_record pismena;      // what the child has done with each letter (saved)
  letter_practice practice;   // while practising the shaky letters: the parent's sets kept aside
};

// The one global state of the run.
global_state& global();

