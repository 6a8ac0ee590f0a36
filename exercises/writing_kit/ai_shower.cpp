#include "exercises/writing_kit/ai_shower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_pen_hint.h"

using namespace engine;

namespace {
float degrees_toward(float fx, float fy, float tx, float ty) {
  return std::atan2(ty - fy, tx - fx) * 180 / std::numbers::pi_v<float>;
}
// The signed turn from one heading to another, -180 to 180.
float turn_between(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
}  // namespace

void ai_shower::on_create() {
  sprite = engine().assets().sprite("spr_pen");
  set_timer(timer_begin, begin_delay);
}

void ai_shower::on_timer(int timer) {
  if (timer == timer_begin) begin();
  else if (timer == timer_advance) advance();
}

void ai_shower::begin() {
  if (const auto* model = engine().first<ai_ghost>())
    origin_ = {model->x - static_cast<float>(shower_center_offset), model->y - static_cast<float>(shower_center_offset)};
  x = origin_.x, y = origin_.y;
  show_pen = false;
  shower_hider_al = 1;
  dir_reset = 1;
  shower_points_select = letter_path(shower_letter);
  set_timer(timer_advance, 1);
}

void ai_shower::advance() {
  lifted_ = false;
  auto& path = shower_points_select;
  if (path.size() <= 1) {
    shower_status = status_finished;
    return;
  }
  shower_status = status_writing;
  x = origin_.x + path[0].x, y = origin_.y + path[0].y;
  if (is_stroke_separator(path[1])) {
    // The stroke is over. A separator is no place to head for, so the pen rests on the
    // stroke's end for this frame and is set down on the next stroke's start in the next.
    path.erase(path.begin(), path.begin() + 2);
    dir_reset = 2;
    lifted_ = true;
    set_timer(timer_advance, 1);
    return;
  }
  shower_path_next_x = origin_.x + path[1].x, shower_path_next_y = origin_.y + path[1].y;
  path.erase(path.begin());
}

void ai_shower::on_update() {
  if (shower_status == status_writing && !lifted_) write_step();
  else if (shower_status == status_finished) fade_step_once();
}

void ai_shower::write_step() {
  float toward = degrees_toward(x, y, shower_path_next_x, shower_path_next_y);
  if (dir_reset == 0) {
    direction += std::clamp(turn_between(direction, toward), -turn_limit, turn_limit);
  } else {
    direction = toward;
    --dir_reset;
  }
  float rad = direction * std::numbers::pi_v<float> / 180;
  x += std::cos(rad) * pen_speed;
  y += std::sin(rad) * pen_speed;
  if (std::hypot(shower_path_next_x - x, shower_path_next_y - y) > arrive_distance) {
    show_pen = true;
    trail_.push_back(engine().create<ai_pen_hint>(x, y, depth + 1)->id());
  } else {
    set_timer(timer_advance, 1);
  }
}

void ai_shower::fade_step_once() {
  std::vector<Instance*> trail;
  for (InstanceId id : trail_)
    if (Instance* dot = engine().find(id)) trail.push_back(dot);
  shower_hider_al = std::max(0.0f, shower_hider_al - fade_step);
  for (Instance* dot : trail) dot->alpha = shower_hider_al;
  if (trail.empty() || shower_hider_al <= fade_step / 2) {
    for (Instance* dot : trail) dot->destroy();
    trail_.clear();
    destroy();
  }
}

void ai_shower::on_draw() {
  // The picture points its tip down and right; mirrored, it leans as a pencil in a right hand.
  if (show_pen) engine().gfx().sprite(sprite, 0, x, y, SpriteStyle{-1, 1, 0, c_white, shower_hider_al});
}
