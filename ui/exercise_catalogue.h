#pragma once
// The exercises, one row each. Everything that differs from one exercise to the next is
// a field of its row: the list, the settings screen, the letter picker, the Back map and
// the exercise host read the row and never test an exercise's id. A row lives in its
// exercise's folder (exercises/<folder>/exercise_row.cpp), and the list of folders is
// exercises/exercise_list.inc, one line each in list order: adding an exercise is its
// folder and its line.
#include <string>
#include <vector>

#include "core/achievement_fact.h"
#include "engine/engine.h"
#include "engine/types.h"
#include "ui/setting_options.h"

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

inline constexpr extra_button skip_button{.kind = extra_button::skip};
constexpr extra_button next_button(const char* caption) { return {.kind = extra_button::next, .caption = caption}; }
constexpr extra_button progress_button(float step) {
  return {.kind = extra_button::next, .caption = "Pokračovat", .progress = true, .progress_step = step};
}

// Creates an exercise's controller at the middle of the screen.
using exercise_maker = void (*)(engine::Engine&, float x, float y);
template <class Controller>
void make_controller(engine::Engine& e, float x, float y) {
  e.create<Controller>(x, y, 0);
}

struct exercise_entry {
  int id;            // kept in the save: never reuse one
  const char* kind;  // the tile's kind name, as the exercise is known elsewhere
  const char* name;
  const char* level;
  engine::Colour tint;
  std::vector<setting_option> options;  // the settings screen's option rows, top to bottom
  const char* task;          // the settings screen's task text, and said as the task's clip
  exercise_maker make = nullptr;  // nullptr: listed, not playable yet
  int place = 0;             // 1 = first in the list: set from the list's order, never in a row
  bool basic = false;        // the basic exercise's tile is drawn larger
  letter_set_kind letter_set = letter_set_kind::words;
  extra_button extra{};
  bool skip_on_failures = true;  // the host may offer skip after the writing judge's failures
  achievement_fact achievement{};  // earned by finishing it, whatever the stars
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
// The picture of an exercise, made from its folder's picture.svg (an unknown id gets
// exercise 1's, as a tile does).
std::string exercise_picture(int id);
// Creates exercise `id`'s controller at (x, y); nothing for an exercise that has none.
void create_exercise_controller(engine::Engine& e, int id, float x, float y);
// Whether exercise `id` has a controller to play.
bool exercise_playable(int id);
// Whether an exercise's writing shows the demonstration now (the settings may decide).
bool demonstration_wanted(const exercise_entry* entry);
// Whether an exercise's writing is judged with the stricter check now.
bool strict_check_wanted(const exercise_entry* entry);

// The clip that says an exercise's task sentence (its settings screen's task text), made
// from the row by the asset build.
std::string exercise_task_clip(const exercise_entry& entry);

// The settings screen's task text for a selection: an exercise's row, or the stories' one.
std::string task_text(int id);
