/*
 * Repeats volleys until the round has its results. timer_volley raises three targets and names one
 * of their letters; a tapped target calls hit, which reports once and arms timer_clear; clearing
 * removes the targets and arms timer_volley again. An unanswered volley simply stays, as nothing
 * but a hit arms the clearing.
 */
#include "tournament/fight_strelnice/fight_strelnice.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/task_prompt.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "tournament/fight_strelnice/fight_target.h"
#include "tournament/letter_to_find.h"
#include "ui/letter_sets.h"

using namespace engine;

void fight_strelnice::on_create() {
  const global_state& g = global();
  x = g.display_width / 2;
  y = g.display_height / 2;
  meadow_ = engine().assets().sprite("spr_meadow_1");
  shoot_ltr.clear();
  for (int k = 0; k < 26; ++k) shoot_ltr.push_back(syntetizator_char_rev(k));
  if (global().param_hacky_turnaj == 1) shoot_ltr = letter_pool(true, letter_set_kind::letters, true);
  set_timer(timer_volley, 1);
}

void fight_strelnice::on_timer(int timer) {
  if (timer == timer_volley) {
    volley();
    return;
  }
  if (timer != timer_clear) return;
  engine().destroy_all<fight_target>();
  const auto& stars_f = global().stars_f;
  // Slot 2 is the third star of the first round, so 0 there means a result is still due. The size
  // is tested first so that a short row is not read past its end.
  if (stars_f.size() > 2 && stars_f[2] == 0) set_timer(timer_volley, volley_pause);
}

void fight_strelnice::volley() {
  Engine& e = engine();
  if (!round_takes_results(e)) return;
  // A copy is shuffled, so shoot_ltr keeps its order. Taking the first three gives three different
  // places in the pool, which must hold at least three letters.
  std::vector<std::string> letters = shoot_ltr;
  e.random().shuffle(letters);
  shoot_select.assign(letters.begin(), letters.begin() + 3);
  taget_select = shoot_select[static_cast<std::size_t>(e.random().range(0, 2))];
  volley_answered = false;
  const global_state& g = global();
  const float cx = g.display_width / 2;
  prompt_task(e, "najdi_pismenko", named_letter_clip(taget_select), cx - 260, 225, cx + 260, 430);
  // The targets come up from left to right, ten frames apart.
  const int delays[3] = {5, 15, 25};
  for (int k = 0; k < 3; ++k) {
    auto* target = e.create<fight_target>(g.display_width / 2 - 400 + 400 * static_cast<float>(k), g.display_height - 400, -15);
    target->target_ltr = shoot_select[static_cast<std::size_t>(k)];
    target->target_true = taget_select;
    target->show_of = delays[k];
  }
}

void fight_strelnice::hit(fight_target& target) {
  Engine& e = engine();
  if (volley_answered) return;
  // Set before anything else, so a second tap reports nothing and a target still waiting to come
  // up will find the volley answered.
  volley_answered = true;
  for (auto* t : e.each<fight_target>()) t->lock = true;
  bool right = target.target_ltr == taget_select;
  target.target_state = right ? 1 : 2;
  report_to_match(e, right ? 1 : 2);
  sound(e, right ? "true" : "false");
  set_timer(timer_clear, clear_after);
}

void fight_strelnice::on_draw() {
  const global_state& g = global();
  engine().gfx().sprite(meadow_, 0, g.display_width / 2, g.display_height - 300, SpriteStyle{-1.6f, 1});
  if (!taget_select.empty()) draw_letter_to_find(engine(), taget_select);
}
