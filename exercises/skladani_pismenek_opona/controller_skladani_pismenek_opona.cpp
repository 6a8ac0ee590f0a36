#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"

#include <algorithm>

#include "core/global_state.h"
#include "engine/log.h"
#include "exercises/exercise_items.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/word_choice.h"
#include "exercises/skladani_pismenek_opona/pismenko_opona.h"
#include "language/content_tables.h"

using namespace engine;

namespace {
// Two columns of two on each side of the curtain, and one between each pair.
constexpr Vec2 scatter[10] = {{-800, 20}, {-450, 20}, {-800, 320}, {-450, 320}, {800, 20},
                              {450, 20},  {800, 320}, {450, 320},  {-630, 170}, {630, 170}};
}  // namespace

void controller_skladani_pismenek_opona::on_create() {
  Engine& e = engine();
  const float cx = x, cy = y;
  y -= 210;  // the word's panel at the top, the curtain below it
  const picture_word* pick = nullptr;
  std::string word = fresh_pick([&] {
    log_line("generovani slova");
    const auto& row = tables().picture_words[static_cast<std::size_t>(e.random().range(0, 25))];
    pick = nullptr;
    if (row.empty()) return std::string();  // a table that did not load in full
    pick = &row[static_cast<std::size_t>(e.random().range(0, static_cast<int>(row.size()) - 1))];
    return pick->word;
  });
  log_line("Vybrano slovo: " + word);
  exercise_sprite = pick ? pick->picture : -1;
  // The space of a two-word name is no letter to drag: it stands filled from the start.
  set_word(case_rule(word));
  e.random().shuffle(exercise_text_ar_shuffle);
  exercise_complete = false;
  curtain_alpha = 0;
  if (exercise_text_ar_shuffle.empty()) return;  // no table: nothing to compose, skip is the way on
  std::vector<Vec2> spots(std::begin(scatter), std::end(scatter));
  e.random().shuffle(spots);
  std::vector<letter_place> at;
  for (std::size_t k = 0; k < std::min(spots.size(), exercise_text_ar_shuffle.size()); ++k)
    at.push_back({cx + spots[k].x, cy + spots[k].y});
  lay_letters<pismenko_opona>(at);
  set_timer(timer_completion, completion_first);
}

void controller_skladani_pismenek_opona::on_timer(int timer) {
  pismenko_commander::on_timer(timer);
  if (timer == timer_completion) completion_check();
}

void controller_skladani_pismenek_opona::completion_check() {
  Engine& e = engine();
  if (exercise_complete || result_panel_shown(e)) return;
  if (e.exists<pismenko_opona>()) {
    set_timer(timer_completion, completion_again);
    return;
  }
  exercise_complete = true;
  report_solved(report_delay, 0.3f);
}

void controller_skladani_pismenek_opona::on_update() {
  if (exercise_complete) curtain_alpha = std::min(1.0f, curtain_alpha + 0.05f);
}

void controller_skladani_pismenek_opona::on_draw() {
  Engine& e = engine();
  if (result_panel_shown(e)) return;
  const global_state& g = global();
  draw_word_panel(95, 80);
  Gfx& gfx = e.gfx();
  const SpriteId curtain = e.assets().sprite("spr_curtain");
  const float cx = g.display_width / 2, cy = g.display_height / 2;
  gfx.sprite(curtain, 0, cx, cy + 200);
  gfx.sprite(curtain, 1, cx, cy + 200, SpriteStyle{1, 1, 0, c_white, curtain_alpha});
  for (int k = 0; k < 2; ++k) gfx.sprite(exercise_sprite, 0, cx, cy + 280, SpriteStyle{1.1f, 1.1f, 0, c_white, curtain_alpha});
}
