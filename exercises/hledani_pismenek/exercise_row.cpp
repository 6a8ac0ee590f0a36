// Exercise 7, "Hledání písmenek": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& hledani_pismenek_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 7,
      .kind = "procvicovani_hledani_pismenek",
      .name = "Hledání písmenek",
      .level = "Úroveň: Pokročilý",
      .tint = engine::rgb(0xE78F81),
      .options = {all_letters, marked_letters},
      .task = "Hledej písmenka ve slovech.",
      .make = make_controller<controller_hledani_pismenek>,
      .letter_set = letter_set_kind::letters,
      .extra = progress_button(0),
      .achievement = {.index = 6, .title = "A mám vás!", .text = "Najdi všechna správná písmenka\nve cvičení: Hledání písmenek"}};
  return row;
}
