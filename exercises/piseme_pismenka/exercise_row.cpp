// Exercise 5, "Psaní písmenek": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& piseme_pismenka_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 5,
      .kind = "procvicovani_psani_pismenek",
      .name = "Psaní písmenek",
      .level = "Úroveň: Začátečník",
      .tint = engine::rgb(0xA2D2DF),
      .options = {all_letters, writing_demonstration, strict_check, marked_letters},
      .task = "Napiš písmenko přesně podle předlohy.",
      .make = make_controller<controller_piseme_pismenka>,
      .letter_set = letter_set_kind::letters,
      .extra = {.kind = extra_button::next, .caption = "Zkontrolovat", .judging = true},
      .achievement = {.index = 1, .title = "Jedním tahem", .text = "Nakresli svoje první písmenko\nve cvičení: Psaní písmenek"},
      .demonstration = demonstration_kind::by_setting,
      .strict_check = strict_check_kind::by_setting};
  return row;
}
