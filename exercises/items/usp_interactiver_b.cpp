/*
 * Launches letter balloons and runs each one until it is tapped or fades out. launch picks the
 * letter and settles whether it is right; after that the balloon moves itself in on_update, its
 * sway direction flipped by a timer. A press locks it for good, so each balloon is answered once
 * at most.
 */
#include "exercises/items/usp_interactiver_b.h"

#include <algorithm>
#include <functional>

#include "core/global_state.h"
#include "exercises/items/fresh_pick.h"
#include "core/shared_ops.h"
#include "engine/particles.h"
#include "exercises/button_preskocit_dalsi.h"
#include "language/letters.h"
#include "exercises/task_report.h"

using namespace engine;

void usp_interactiver_b::on_create() {
  sprite = engine().assets().sprite("spr_balloon");
  tint = rgb(0x00FFFF);
  set_timer(timer_sway, 1);
}

void usp_interactiver_b::on_timer(int timer) {
  if (timer != timer_sway) return;
  // The first tick comes after one frame and sets the flag, so the first long swing goes left.
  bl_motion = !bl_motion;
  set_timer(timer_sway, 120);
}

void usp_interactiver_b::on_update() {
  y -= 1;
  if (y < global().display_height / 2 - 100) {
    if (bl_alpha > 0) {
      // From 100 the fade takes 286 frames, in which the size drops only to about 86 percent.
      bl_alpha -= 0.35f;
      bl_scale -= 0.05f;
    }
    if (bl_alpha <= 0) {
      destroy();
      return;
    }
  }
  // The drift speed needs 100 frames to go from 5 to -5, and the direction flips every 120, so
  // each side holds full drift for about 20 frames. Divided by 10, that is at most half a pixel
  // per frame.
  bl_motion_x = bl_motion ? std::max(-5.0f, bl_motion_x - 0.1f) : std::min(5.0f, bl_motion_x + 0.1f);
  x += bl_motion_x / 10;
  alpha = bl_alpha / 100;
  scale_x = scale_y = bl_scale / 100;
}

void usp_interactiver_b::on_press() {
  if (lock) return;
  // A wrong balloon keeps this lock while it floats on, so a second tap neither sounds nor counts.
  lock = true;
  if (bl_true) {
    const global_state& g = global();
    // With no particle system found the burst is skipped, but the step still counts.
    if (auto* ps = dynamic_cast<ParticleSystem*>(engine().find(g.p_system))) ps->emit(g.p_syste_particle_1, x, y, 50);
    report_progress_step(engine());
    sound(engine(), "true");
    destroy();
  } else {
    sound(engine(), "false");
    tint = rgb(0x800000);
  }
}

void usp_interactiver_b::on_draw() {
  draw_self();
  TextStyle letter;
  letter.font = engine().assets().font("H1");
  letter.halign = HAlign::center;
  letter.valign = VAlign::middle;
  // A spent wrong balloon is dark red: its letter turns white to stay readable.
  letter.colour = lock && !bl_true ? c_white : c_black;
  letter.alpha = alpha;
  letter.scale_x = letter.scale_y = scale_x;
  letter.wrap_width = 500;
  letter.line_sep = 50;
  // Capitals sit above the middle of their line box: lifted to the middle of the balloon.
  engine().gfx().text(x, y - 18 * scale_y, bl_text, letter);
}

namespace {

usp_interactiver_b* launch(Engine& e, const std::string& sought, const std::function<std::string()>& wrong) {
  global_state& g = global();
  std::string letter = fresh_pick([&e, &sought, &wrong] { return e.random().range(0, 1) == 1 ? sought : wrong(); });
  // Compared by letter rather than by the side of the coin, so the flag agrees with what the
  // balloon shows.
  bool right = letter == sought;
  // Gives an x from 250 to 700 right of the screen's middle.
  float bx = g.display_width / 2 + 700 - static_cast<float>(e.random().range(0, 450));
  auto* balloon = e.create<usp_interactiver_b>(bx, g.display_height + 80, -10);
  balloon->bl_text = letter;
  balloon->bl_true = right;
  return balloon;
}

}  // namespace

usp_interactiver_b* launch_letter_balloon(Engine& e, const std::string& sought) {
  return launch(e, sought, [&e, &sought] {
    std::string other;
    // Draws again until the letter differs, so the wrong side of the coin cannot yield the sought
    // letter.
    do other = syntetizator_char_rev(e.random().range(0, 25));
    while (other == sought);
    return other;
  });
}

usp_interactiver_b* launch_letter_balloon(Engine& e, const std::string& sought, const std::vector<std::string>& twins_from) {
  return launch(e, sought, [&] { return wrong_marked_letter(e, sought, twins_from); });
}
