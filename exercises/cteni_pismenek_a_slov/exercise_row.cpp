// Exercise 2, "Čtení písmenek a slov": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/cteni_pismenek_a_slov/controller_cteni_pismenek_a_slov.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& cteni_pismenek_a_slov_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 2,
      .kind = "procvicovani_cteni_pismenek_a_slov",
      .name = "Čtení písmenek a slov",
      .level = "Úroveň: Mírně pokročilý",
      .tint = engine::rgb(0xFFD09B),
      .options = {all_letters, only_capitals, no_diacritics, level},
      .task = "Čti písmenka nebo celá slova. Písmenko se po stisknutí přečte.",
      .make = make_controller<controller_cteni_pismenek_a_slov>,
      .extra = next_button(nullptr),
      .achievement = {.index = 7, .title = "„A“ jako domeček", .text = "Přečti svá první slova\nve cvičení: Čtení písmenek a slov"}};
  return row;
}
