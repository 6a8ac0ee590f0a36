// Exercise 3, "Učíme se písmenka": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& ucime_se_pismenka_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 3,
      .kind = "procvicovani_ucime_se_pismenka",
      .name = "Učíme se písmenka",
      .level = "Základní cvičení",
      .tint = engine::rgb(0xE0E5B6),
      .options = {marked_letters, letter_wheel},
      .task = "Plň zábavné úkoly, které ti pomohou se písmenko naučit.",
      .make = make_controller<controller_ucime_se_pismenka>,
      .basic = true,
      .extra = next_button("Pokračovat"),
      .skip_on_failures = false,
      .achievement = {.index = 0, .title = "Moje první písmenko", .text = "Nauč se první písmenko\nve cvičení: Učíme se písmenka"},
      .review_on_leave = true,
      .demonstration = demonstration_kind::always};
  return row;
}
