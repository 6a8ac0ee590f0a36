// Exercise 1, "Skládání písmenek": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/skladani_pismenek/controller_skladani_pismenek.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& skladani_pismenek_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 1,
      .kind = "procvicovani_skladani_pismenek",
      .name = "Skládání písmenek",
      .level = "Úroveň: Začátečník",
      .tint = engine::rgb(0xA5B68D),
      .options = {all_letters, only_capitals, no_diacritics, level},
      .task = "Poskládej z písmenek slovo ve správném pořadí.",
      .make = make_controller<controller_skladani_pismenek>,
      .extra = skip_button,
      .achievement = {.index = 2, .title = "Vím, kam patříš", .text = "Poskládej svá první slova\nve cvičení: Skládání písmenek"}};
  return row;
}
