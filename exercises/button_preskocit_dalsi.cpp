#include "exercises/button_preskocit_dalsi.h"

#include <algorithm>

#include "core/shared_ops.h"
#include "engine/log.h"
#include "engine/sequence.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/exercise_items.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/task_report.h"

using namespace engine;

namespace {
constexpr int hint_delay = 60;

// The pointing hand: bobbing up and down under the button.
void define_hand(Engine& e) {
  if (e.sequences().find("sq_hand")) return;
  SequenceDef hand;
  hand.length = 60;
  hand.loop = true;
  SequenceTrack picture;
  picture.sprite = "spr_hand";
  picture.keys = {{0, 0, 0, 1, 0, 1}, {30, 0, -25, 1.05f, 0, 1}, {60, 0, 0, 1, 0, 1}};
  hand.tracks.push_back(picture);
  e.sequences().define("sq_hand", hand);
}
}  // namespace

void button_preskocit_dalsi::on_create() {
  button_parent::on_create();
  sprite = engine().assets().sprite("spr_button_start");
  scale_x = scale_y = 0.6f;  // the start button's picture, small: "Zkontrolovat" fits
  button_text = "Další slovo";
  home_x_ = x;
  set_timer(timer_hint_watch, hint_delay);
}

void button_preskocit_dalsi::start_progress(float step) {
  button_lock = true;
  alpha = 0.3f;
  tint = c_black;
  button_timeline_enable = true;
  button_progress = step;
}

void button_preskocit_dalsi::remove_hand() {
  if (Instance* hand = engine().find(hand_)) hand->destroy();
  hand_ = 0;
}

void button_preskocit_dalsi::on_destroy() { remove_hand(); }

void button_preskocit_dalsi::on_press() {
  remove_hand();
  button_parent::on_press();
}

// A release over it counts even if the press began elsewhere; no fader, no click, no wait.
void button_preskocit_dalsi::on_release() {
  if (button_lock || fader_locked(engine())) return;
  alpha = button_text == "Zkontrolovat" ? 1 : 0.5f;
  for (auto* tile : engine().each<pismenko_cteni>()) tile->lock = true;  // the task is read: no tile speaks over its star
  if (button_special_stage == 0) {
    report_task_solved(engine());
  } else {
    for (auto* judge : engine().each<writing_judge>()) judge->set_timer(writing_judge::timer_judge, 1);
  }
  button_lock = true;
}

void button_preskocit_dalsi::on_timer(int timer) {
  if (timer == timer_progress_step) {
    button_timeline += button_progress;
  } else if (timer == timer_hint_watch) {
    // Once a frame: the first look records the opacity; a later change while the button
    // is free to press brings the hand, once a task.
    if (!looked_) {
      looked_ = true;
      seen_alpha_ = alpha;
    } else if (alpha != seen_alpha_) {
      seen_alpha_ = alpha;
      if (button_text != "Zkontrolovat" && !button_timeline_enable && !engine().pointer().held) {
        define_hand(engine());
        if (Sequence* hand = place_sequence(engine(), "sq_hand", x, y + 115)) hand_ = hand->id();
        sound(engine(), "ding_s");
        log_line("HAND a");
        return;  // stops watching
      }
    }
    set_timer(timer_hint_watch, 1);
  } else {
    button_parent::on_timer(timer);
  }
}

void button_preskocit_dalsi::on_late_update() {
  x = home_x_ + engine().camera().x;
  if (button_timeline_enable && button_timeline_show > 100) {
    sound(engine(), "ding_s");
    button_timeline = button_timeline_show = 100;
    button_lock = false;
    alpha = 1;
    tint = c_white;
    button_timeline_enable = false;
  }
  button_timeline_show = std::clamp(button_timeline_show + (button_timeline - button_timeline_show) * 0.1f, 0.0f, 101.0f);
}

void button_preskocit_dalsi::on_draw() {
  draw_picture();
  // The bar: the untinted picture revealed from the left as far as the progress goes,
  // under the caption so that stays readable.
  const SpriteInfo* info = button_timeline_enable ? engine().assets().sprite_info(sprite) : nullptr;
  if (info) {
    float w = static_cast<float>(info->frame_w) * button_timeline_show / 100;
    engine().gfx().sprite_part(sprite, 0, 0, 0, w, static_cast<float>(info->frame_h), x - info->origin_x * scale_x,
                               y - info->origin_y * scale_y, SpriteStyle{scale_x, scale_y});
  }
  draw_caption();
}
