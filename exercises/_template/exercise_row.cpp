// The shape of an exercise's row, to copy with its folder: the row is everything the
// list, the settings screen, the host and the record book know of the exercise. Add the
// folder's line to exercises/exercise_list.inc where it stands in the list; the build
// makes its list picture from picture.svg beside this file and its spoken task clip from
// .task below, and every table test, the monkey and the frame benchmark take it up.
#include "exercises/_template/controller_template.h"
#include "ui/exercise_catalogue.h"

// A listed folder F defines F_exercise(); the template, never listed, keeps a plain name.
const exercise_entry& template_exercise() {
  using enum setting_option;
  static const exercise_entry row = {
      .id = 999,                         // a new number: saves keep it
      .kind = "procvicovani_template",  // the tile's kind name
      .name = "Vzor cvičení",
      .level = "Úroveň: Začátečník",
      .tint = engine::rgb(0xE0E5B6),
      .options = {every_letter_note},  // the settings screen's option rows, top to bottom
      .task = "Najdi písmenko.",         // shown on the settings screen and said at a task's start
      .make = make_controller<controller_template>,
      .extra = next_button("Pokračovat"),  // or skip_button, progress_button(step)
      // A record-book card: the next free index, its title and two lines, and its picture
      // (spr_achiev_N+1 of assets/pictures.txt by default, or its own list picture spr_ex_ID).
      // .achievement = {.index = N, .title = "…", .text = "…\nve cvičení: …", .picture = "spr_ex_ID"},
  };
  return row;
}
