// Exercise 6, "Písmenkové balónky": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& pismenkove_balonky_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 6,
      .kind = "procvicovani_pismenkove_balonky",
      .name = "Písmenkové balónky",
      .level = "Úroveň: Mírně pokročilý",
      .tint = engine::rgb(0xEF9595),
      .options = {all_letters, marked_letters},
      .task = "Chytej balónky se správným písmenkem.",
      .make = make_controller<controller_pismenkove_balonky>,
      .letter_set = letter_set_kind::letters,
      .extra = progress_button(35),
      .achievement = {.index = 4, .title = "Mně neuletíš!", .text = "Dokonči chytání balónků\nve cvičení: Písmenkové balónky"}};
  return row;
}
