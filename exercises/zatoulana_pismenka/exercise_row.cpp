// Exercise 11, "Zatoulaná písmenka": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/zatoulana_pismenka/controller_zatoulana_pismenka.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& zatoulana_pismenka_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 11,
      .kind = "procvicovani_zatoulana_pismenka",
      .name = "Zatoulaná písmenka",
      .level = "Úroveň: Mírně pokročilý",
      .tint = engine::rgb(0xFFD966),
      .options = {all_letters, only_capitals, no_diacritics},
      .task = "Poskládej slovo ze správných písmenek.",
      .make = make_controller<controller_zatoulana_pismenka>,
      .extra = skip_button,
      .achievement = {.index = 5, .title = "Písmenkový detektiv", .text = "Najdi správná písmenka\nve cvičení: Zatoulaná písmenka"}};
  return row;
}
