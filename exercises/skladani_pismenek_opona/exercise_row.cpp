// Exercise 4, "Písmenková opona": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& skladani_pismenek_opona_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 4,
      .kind = "procvicovani_pismenkova_opona",
      .name = "Písmenková opona",
      .level = "Úroveň: Pokročilý",
      .tint = engine::rgb(0xA1D6B2),
      .options = {every_letter_note},
      .task = "Poskládej z písmenek slovo a zjisti, co se skrývá za oponou.",
      .make = make_controller<controller_skladani_pismenek_opona>,
      .extra = skip_button,
      .achievement = {.index = 8, .title = "Na prknech světa", .text = "Zjisti, co se skrývá za oponou\nve cvičení: Písmenková opona"}};
  return row;
}
