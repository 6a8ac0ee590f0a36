// Exercise 10, "Písmenkové pexeso": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/pexeco/controller_pexeco.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& pexeco_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 10,
      .kind = "procvicovani_pismenkove_pexeso",
      .name = "Písmenkové pexeso",
      .level = "Úroveň: Začátečník",
      .tint = engine::rgb(0xC9BBCF),
      .options = {every_letter_note, marked_letters},
      .task = "Otáčej kartičky a hledej stejná písmenka.",
      .make = make_controller<controller_pexeco>,
      // 200/17: the ninth step passes 100
      .extra = progress_button(200.0f / 17.0f),
      .achievement = {.index = 3, .title = "Kam jsi se schovalo?", .text = "Najdi všechna písmenka\nve cvičení: Písmenkové pexeso"}};
  return row;
}
