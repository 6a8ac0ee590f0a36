// Exercise 8, "Písmenkové kostičky": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& pismenkove_kosticky_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 8,
      .kind = "procvicovani_pismenkove_kosticky",
      .name = "Písmenkové kostičky",
      .level = "Úroveň: Pokročilý",
      .tint = engine::rgb(0xDEBACE),
      .options = {all_letters, marked_letters},
      .task = "Spoj stejné velké a malé písmeno.",
      .make = make_controller<controller_pismenkove_kosticky>,
      .letter_set = letter_set_kind::letters,
      .extra = skip_button,
      .achievement = {.index = 9, .title = "Je to i, nebo l?", .text = "Spoj správně písmenka\nve cvičení: Písmenkové kostičky"}};
  return row;
}
