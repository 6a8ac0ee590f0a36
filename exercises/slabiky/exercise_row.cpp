// Exercise 9, "Písmenka a slabiky": its row of the catalogue. Its list picture is picture.svg
// beside it, and its task sentence below is also its spoken task clip.
#include "exercises/slabiky/controller_slabiky.h"
#include "ui/exercise_catalogue.h"

const exercise_entry& slabiky_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 9,
      .kind = "procvicovani_slabiky",
      .name = "Písmenka a slabiky",
      .level = "Úroveň: Pokročilý",
      .tint = engine::rgb(0xB3C8CF),
      .options = {every_letter_note},
      .task = "Vyslov správně jednotlivá písmenka a pak slabiku.\nStisknutím se písmenko i slabika přečtou.",
      .make = make_controller<controller_slabiky>,
      .extra = next_button("Pokračovat"),
      .achievement = {.index = 10, .title = "Má-ma me-le ma-so", .text = "Nauč se tvořit slabiky z písmenek\nve cvičení: Písmenka a slabiky"}};
  return row;
}
