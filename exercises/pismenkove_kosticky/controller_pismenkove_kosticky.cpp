/*
 * Lays out three pairs of letter cubes and joins them by dragging. The letters are picked as a
 * flat list of capital and small in turn, the small ones are shuffled among themselves, and each
 * cube gets an id worked out from its own letter, so a pair is found by equal ids and not by
 * position. A press remembers the first cube, the drawing runs a line from it to the pointer, and
 * the release judges the pair and clears the press. When no cube is left the task is reported
 * once.
 */
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"

#include <algorithm>

#include "core/global_state.h"
#include "core/letter_events.h"
#include "core/shared_ops.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/exercise_items.h"
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "ui/letter_sets.h"
#include "ui/button_zpet.h"
#include "exercises/task_report.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {
constexpr float line_width = 30;
// A radius, so each end is 60 across, twice the width of the line.
constexpr float end_radius = 30;
constexpr float column_offset = 500;
// The rows are 270 apart and a cube is 256 high, which leaves 14 between neighbours. Closer than
// 256 they would overlap, and a touch there would go to whichever cube the search meets first.
constexpr float rows[controller_pismenkove_kosticky::pairs] = {-170, 100, 370};
}  // namespace

std::vector<std::string> controller_pismenkove_kosticky::pick_list(Random& random, bool all_letters,
                                                                   const std::string& excluded) {
  int allowed = 0;
  for (char c = 'A'; c <= 'Z'; ++c) allowed += excluded.find(c) == std::string::npos;
  // The loop below ends only with three different letters. With 24 of the 26 excluded, allowed is
  // 2, so the exclusions are dropped.
  if (allowed < pairs) all_letters = true;
  std::vector<std::string> list;
  std::string picked;
  while (list.size() < 2 * pairs) {
    std::string capital = syntetizator_char_rev(random.range(0, 25));
    if (picked.find(capital) != std::string::npos) continue;
    if (!all_letters && excluded.find(capital) != std::string::npos) continue;
    picked += capital;
    list.push_back(capital);
    list.push_back(v2ss(capital));
  }
  return list;
}

std::vector<std::string> controller_pismenkove_kosticky::pick_marked_list(Random& random,
                                                                          const std::vector<std::string>& pool) {
  std::vector<std::string> from = pool;
  // The size counts entries while the loop waits for three different ones, so the pool must not
  // repeat a letter.
  if (from.size() < static_cast<std::size_t>(pairs)) from = letter_pool(true, letter_set_kind::letters, true);
  std::vector<std::string> list, picked;
  while (list.size() < 2 * pairs) {
    const std::string& capital = from[static_cast<std::size_t>(random.range(0, static_cast<int>(from.size()) - 1))];
    // Whole strings are compared, since CH is one letter here: a search in one joined string, as
    // in pick_list, would find C inside CH.
    if (std::find(picked.begin(), picked.end(), capital) != picked.end()) continue;
    picked.push_back(capital);
    list.push_back(capital);
    // The result is dereferenced unchecked, so every letter of the pool must be a capital the
    // alphabet table knows.
    list.emplace_back(find_alphabet_letter(capital)->small);
  }
  return list;
}

void controller_pismenkove_kosticky::on_create() {
  Engine& e = engine();
  global_state& g = global();
  // The settings box reads "Použít všechna písmena": ticked (1) is every letter, and
  // unticked keeps to the letters the parent chose.
  const exercise_entry* entry = selected_exercise();
  const bool marked = marked_letters_on(entry);
  std::vector<std::string> list = marked ? pick_marked_list(e.random(), letters_in_use(entry))
                                         : pick_list(e.random(), g.param_vp_nv == 1, g.letters_excluded_nw);
  std::vector<std::string> small = {list[1], list[3], list[5]};
  e.random().shuffle(small);
  // The small letters go back to the odd places 1, 3 and 5, so the capitals keep the even ones and
  // with them the left column.
  for (int k = 0; k < pairs; ++k) list[static_cast<std::size_t>(2 * k + 1)] = small[static_cast<std::size_t>(k)];

  const float cx = g.display_width / 2, cy = g.display_height / 2;
  for (std::size_t k = 0; k < list.size(); ++k) {
    float side = k % 2 == 0 ? -column_offset : column_offset;
    // The index gives both column and row: k = 3 is odd, so right, and 3 / 2 = 1 takes the middle
    // row at 100.
    auto* cube = e.create<usp_interactiver_k>(cx + side, cy + rows[k / 2], 0);
    cube->int_cube_text = list[k];
    // A pair is one letter, capital or small: its place in the alphabet (Č and C differ).
    cube->int_cube_id = marked ? alphabet_position(list[k]) : syntetizator_char(list[k]);
  }
  depth = -1;  // the joining line runs over the cubes
}

bool controller_pismenkove_kosticky::taking_input() const {
  Engine& e = engine();
  if (reported_ || task_over(e) || fader_locked(e)) return false;
  for (const button_zpet* back : e.each<button_zpet>())
    if (back->button_lock) return false;
  return true;
}

// Null when the pointer is over no cube; both callers rely on that.
usp_interactiver_k* controller_pismenkove_kosticky::cube_under_pointer() const {
  const auto& p = engine().pointer();
  for (usp_interactiver_k* cube : engine().each<usp_interactiver_k>())
    if (cube->world_shape().contains(p.room_x, p.room_y)) return cube;
  return nullptr;
}

void controller_pismenkove_kosticky::on_press_anywhere() {
  // A further press during a drag is ignored, so the line keeps its first cube.
  if (!taking_input() || interactive_press_1) return;
  if (usp_interactiver_k* cube = cube_under_pointer()) {
    interactive_press_1 = true;
    interactive_press_1_instance = cube->id();
    interactive_press_1_id = cube->int_cube_id;
  }
}

void controller_pismenkove_kosticky::on_release_anywhere() {
  Engine& e = engine();
  if (!taking_input()) {
    interactive_press_1 = interactive_press_2 = false;
    return;
  }
  usp_interactiver_k* second = interactive_press_1 ? cube_under_pointer() : nullptr;
  // Letting go on the starting cube must not count: its id equals itself, and a mere tap would
  // pass as a right pair.
  if (second && second->id() != interactive_press_1_instance) {
    interactive_press_2 = true;
    interactive_press_2_instance = second->id();
    interactive_press_2_id = second->int_cube_id;
  }
  if (interactive_press_1 && interactive_press_2) {
    // The answer is recorded before the cubes are destroyed, as it needs the texts of both.
    if (auto* first = dynamic_cast<usp_interactiver_k*>(e.find(interactive_press_1_instance)))
      record_answer(first->int_cube_text, second->int_cube_text, interactive_press_1_id == interactive_press_2_id);
    if (interactive_press_1_id == interactive_press_2_id) {
      sound(e, "true");
      if (Instance* first = e.find(interactive_press_1_instance)) first->destroy();
      second->destroy();
    } else {
      sound(e, "false");
    }
  }
  // Cleared after a right pair, a wrong one or a release over nothing, so the next drag starts
  // afresh.
  interactive_press_1 = interactive_press_2 = false;
  interactive_press_1_instance = interactive_press_2_instance = 0;
  interactive_press_1_id = interactive_press_2_id = -1;

  if (e.count<usp_interactiver_k>() == 0 && !reported_) {
    // Also makes taking_input refuse further presses.
    reported_ = true;
    report_solved(report_delay);
  }
}

void controller_pismenkove_kosticky::on_draw() {
  if (!interactive_press_1) return;
  // Looked up by id on each draw, so no pointer to a destroyed cube is kept.
  const Instance* first = engine().find(interactive_press_1_instance);
  if (!first) return;
  const auto& p = engine().pointer();
  Gfx& gfx = engine().gfx();
  gfx.line(first->x, first->y, p.room_x, p.room_y, line_width, dark_blue);
  gfx.circle(first->x, first->y, end_radius, dark_blue);
  gfx.circle(p.room_x, p.room_y, end_radius, dark_blue);
}
