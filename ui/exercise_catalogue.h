#pragma once
// The eleven exercises, one row each. Everything that differs from one exercise to the
// next is a field of its row: the list, the settings screen, the letter picker, the Back
// map and the exercise host read the row and never test an exercise's id. Adding an
// exercise is its row here, its folder under exercises/ and one line of the factory
// (exercises/exercise_factory.cpp).
#include <string>
#include <vector>

#include "engine/types.h"

// Which of the two letter sets an exercise avoids: the word exercises share one, the
// letter exercises have their own (letters_excluded / letters_excluded_nw).
enum class letter_set_kind { words, letters };

// The writing demonstration: shown at every letter, or only when the settings ask for it.
enum class demonstration_kind { none, always, by_setting };

// The writing judge's stricter check of the strokes: never, or when the settings ask for it.
enum class strict_check_kind { never, by_setting };

// The button at the top right of the exercise screen.
struct extra_button {
  enum kind_t { skip, next } kind = next;
  const char* caption = nullptr;  // continue only; nullptr keeps the button's own "Další slovo"
  bool progress = false;          // progress mode: locked until its steps pass 100
  float progress_step = 0;        // 0 in progress mode: the exercise sets its step
  bool judging = false;           // a press asks the writing judge instead of reporting
};

// The settings option "Písmena s háčky a čárkami": the exercises that pick single letters
// list it, and each keeps its own switch (ui/letter_sets.h).
inline constexpr int marked_letters_option = 9;

struct exercise_entry {
  int id;
  const char* kind;  // the tile's kind name, as the exercise is known elsewhere
  const char* name;
  const char* level;
  engine::Colour tint;
  const char* picture;       // on the tile and the settings screen
  std::vector<int> options;  // option buttons of the settings screen, top to bottom
  const char* task;          // the settings screen's task text
  int place;                 // 1 = first in the list
  bool basic = false;        // the basic exercise's tile is drawn larger
  letter_set_kind letter_set = letter_set_kind::words;
  extra_button extra{};
  bool skip_on_failures = true;  // the host may offer skip after the writing judge's failures
  int achievement = -1;          // earned by finishing it, whatever the stars
  bool review_on_leave = false;  // leaving it asks once for the store review
  demonstration_kind demonstration = demonstration_kind::none;
  strict_check_kind strict_check = strict_check_kind::never;
};

// By id: catalogue_entry(3) is "Učíme se písmenka"; nullptr for an unknown id.
const exercise_entry* catalogue_entry(int id);
// Every exercise, in id order.
const std::vector<exercise_entry>& exercise_catalogue();
// Every exercise in list order (by place).
std::vector<const exercise_entry*> exercises_in_list_order();
// The row of the exercise chosen on the list (exercise_select_id), nullptr outside one.
const exercise_entry* selected_exercise();
// The picture of an exercise (an unknown id gets exercise 1's, as a tile does).
std::string exercise_picture(int id);
// Whether an exercise's writing shows the demonstration now (the settings may decide).
bool demonstration_wanted(const exercise_entry* entry);
// Whether an exercise's writing is judged with the stricter check now.
bool strict_check_wanted(const exercise_entry* entry);

// The clip that says an exercise's task sentence (its settings screen's task text).
std::string exercise_task_clip(const exercise_entry& entry);

// The settings screen's task text for a selection: an exercise's row, or the stories' one.
std::string task_text(int id);
