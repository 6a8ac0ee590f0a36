#include "tournament/fight_lode/fight_lode.h"

#include <cmath>

#include "core/global_state.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/task_prompt.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "tournament/fight_lode/usp_interactiver_lod.h"
#include "tournament/letter_to_find.h"
#include "ui/letter_sets.h"

using namespace engine;

void fight_lode::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  x = g.display_width / 2;
  y = g.display_height / 2;
  water_ = e.assets().sprite("spr_water");
  shoot_ltr.clear();
  for (int k = 0; k < 26; ++k) shoot_ltr.push_back(syntetizator_char_rev(k));
  if (global().param_hacky_turnaj == 1) shoot_ltr = letter_pool(true, letter_set_kind::letters, true);
  exercise_text = fresh_pick([&e, this] {
    if (shoot_ltr.size() > 26) return shoot_ltr[static_cast<std::size_t>(e.random().range(0, static_cast<int>(shoot_ltr.size()) - 1))];
    return syntetizator_char_rev(e.random().range(0, 25));
  });
  taget_select = exercise_text;
  exercise_interactive = true;
  prompt_task(e, "najdi_pismenko", named_letter_clip(exercise_text), x - 260, 225, x + 260, 430);
  set_timer(timer_boat, 1);
}

void fight_lode::on_update() {
  float step = 5 - std::fabs(lode_anima - 50) / 10 + 0.1f;
  if (lode_anima_state == 0) {
    lode_anima += step;
    if (lode_anima >= 100) lode_anima = 100, lode_anima_state = 1;
  } else {
    lode_anima -= step;
    if (lode_anima <= 0) lode_anima = 0, lode_anima_state = 0;
  }
}

void fight_lode::on_timer(int timer) {
  if (timer != timer_boat || !exercise_interactive) return;
  send_boat();
  set_timer(timer_boat, boat_every);
}

void fight_lode::stop_boats() {
  exercise_interactive = false;
  set_timer(timer_boat, 0);
}

void fight_lode::send_boat() {
  Engine& e = engine();
  const global_state& g = global();
  const std::string sought = exercise_text;
  // One boat in four is wrong; none repeats the boat before, so after a right boat a
  // wrong one always follows, and the first (after the letter itself) is wrong.
  const bool marked = shoot_ltr.size() > 26;
  std::string letter = fresh_pick([&e, &sought, marked, this] {
    if (e.random().range(0, 3) != 0) return sought;
    if (marked) return wrong_marked_letter(e, sought, shoot_ltr);
    int k = e.random().range(0, 24);
    if (syntetizator_char_rev(k) >= sought) ++k;  // the 25 letters other than the sought one
    return syntetizator_char_rev(k);
  });
  auto* boat = e.create<usp_interactiver_lod>(g.display_width + 150, g.display_height - 320 + static_cast<float>(e.random().range(0, 50)), -20);
  boat->bl_text = letter;
  boat->bl_true = letter == sought;
}

void fight_lode::on_draw() {
  Gfx& gfx = engine().gfx();
  const global_state& g = global();
  float cx = g.display_width / 2, h = g.display_height;
  gfx.sprite(water_, 0, cx - lode_anima / 3, h - 400, SpriteStyle{-1, 1});
  gfx.sprite(water_, 0, cx + lode_anima / 2, h - 300, SpriteStyle{1, 1});
  gfx.sprite(water_, 0, cx - lode_anima, h - 200, SpriteStyle{-1, 1});
  // The water swings every frame, but over the plain background: the engine composes it
  // itself, faster than blending it again piece by piece.
  gfx.backdrop();
  draw_letter_to_find(engine(), exercise_text);
}
