/*
 * Sails one boat from right to left and takes its single answer. A timer flips bl_motion, each
 * update turns that into a smooth vertical swing, and a press locks the boat, records and reports
 * the answer, then tints it.
 */
#include "tournament/fight_lode/usp_interactiver_lod.h"

#include <algorithm>

#include "core/letter_events.h"
#include "core/shared_ops.h"
#include "exercises/items/task_prompt.h"

using namespace engine;

void usp_interactiver_lod::on_create() {
  sprite = engine().assets().sprite("spr_boat");
  bl_motion_x = static_cast<float>(engine().random().range(0, 5));
  set_timer(timer_bob, 1);
}

void usp_interactiver_lod::on_timer(int timer) {
  if (timer != timer_bob) return;
  bl_motion = !bl_motion;
  set_timer(timer_bob, bob_every);
}

void usp_interactiver_lod::on_update() {
  x -= 1;
  alpha = bl_alpha / 100;
  scale_x = scale_y = bl_scale / 100;
  if (x < -200) {
    destroy();
    return;
  }
  // bl_motion_x is the vertical speed in tenths: 5 moves the boat down by 0.5 a frame. A swing
  // from 5 to -5 in steps of 0.1 takes about 100 frames, so it finishes within the 120 between
  // flips.
  if (!bl_motion) {
    if (bl_motion_x < 5) bl_motion_x += 0.1f;
  } else if (bl_motion_x > -5) {
    bl_motion_x -= 0.1f;
  }
  bl_motion_x = std::clamp(bl_motion_x, -5.0f, 5.0f);
  y += bl_motion_x / 10;
}

void usp_interactiver_lod::on_press() {
  if (bl_lock || !round_takes_results(engine())) return;
  bl_lock = true;  // a boat answers once
  record_answer(task_letter(engine()), bl_text, bl_true);
  report_to_match(engine(), bl_true ? 1 : 2);
  sound(engine(), bl_true ? "true" : "false");
  tint = bl_true ? rgb(0x008000) : rgb(0x800000);
}

void usp_interactiver_lod::on_draw() {
  draw_self();
  TextStyle letter;
  letter.font = engine().assets().font("H1");
  letter.halign = HAlign::center;
  letter.valign = VAlign::middle;
  letter.alpha = alpha;
  letter.scale_x = letter.scale_y = scale_x;
  engine().gfx().text(x + 25, y - 50, bl_text, letter);
}
