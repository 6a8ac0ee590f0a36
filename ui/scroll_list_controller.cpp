#include "ui/scroll_list_controller.h"

#include <algorithm>
#include <cmath>

#include "core/global_state.h"

using namespace engine;

void scroll_list_controller::setup_scroll(float length, bool horizontal, float start, float* remembered, bool drift) {
  drag_horizontally = horizontal ? 1 : 0;
  drag_speed = 0;
  speed_modifier = 0.33f;
  smooth = 0.08f;
  drag = pointer_along();
  view_offset = 0;
  shift_enable = true;
  shift_direction = 0;
  list_length_ = length;
  remembered_ = remembered;
  drift_ = drift;
  engine().camera() = Camera{};
  along() = start;
  hold_in_range();
  if (drift) set_timer(timer_drift_step, drift_start);
}

float& scroll_list_controller::along() { return drag_horizontally ? engine().camera().x : engine().camera().y; }

float scroll_list_controller::view_extent() const {
  return drag_horizontally ? global().display_width : global().display_height;
}

// Screen-area coordinates, which already hold the camera: the grabbed point follows the finger.
float scroll_list_controller::pointer_along() const {
  const Pointer& p = engine().pointer();
  return drag_horizontally ? p.room_x : p.room_y;
}

void scroll_list_controller::hold_in_range() {
  float& pos = along();
  pos = std::round(std::clamp(pos, 0.0f, std::max(0.0f, list_length_ - view_extent())));
  if (remembered_) *remembered_ = pos;
}

void scroll_list_controller::on_update() {
  const Pointer& p = engine().pointer();
  float& pos = along();
  if (p.pressed) {
    drag_speed = 0;
    drag = pointer_along();
  }
  if (p.held) {
    drag_speed = (drag - pointer_along()) * speed_modifier;
    pos += drag_speed;
  } else if (p.wheel != 0) {
    drag_speed -= p.wheel * wheel_speed;  // towards the start for a wheel turned up
    shift_enable = false;
    if (drift_) set_timer(timer_drift_resume, drift_resume_after);
  }
  if (drag_speed != 0) {
    pos += drag_speed;
    if (pos <= 0 || pos >= list_length_ - view_extent()) drag_speed = 0;
    drag_speed -= drag_speed * smooth;
    // A glide that no longer moves the list by half a unit has ended (the position is
    // kept on whole units): it would only go on shrinking unseen.
    if (std::fabs(drag_speed) < 0.5f) drag_speed = 0;
  }
  if (drift_ && shift_enable && drift_turns_back) {
    // Back once the view's far edge is 100 from the list's end, measured on the canvas:
    // the window's size in device pixels says nothing of how much of the list is seen.
    float far = list_length_ - view_extent() - 100;
    if (shift_direction == 1 && pos < 100) shift_direction = 0;
    else if (shift_direction == 0 && pos > far) shift_direction = 1;
  }
  hold_in_range();
}

bool scroll_list_controller::at_rest() const {
  const Pointer& p = engine().pointer();
  return !p.held && !p.pressed && p.wheel == 0 && drag_speed == 0;
}

void scroll_list_controller::on_late_update() { view_offset = along(); }

void scroll_list_controller::on_press_anywhere() { shift_enable = false; }

void scroll_list_controller::on_release_anywhere() {
  if (drift_) set_timer(timer_drift_resume, drift_resume_after);
}

void scroll_list_controller::on_timer(int timer) {
  if (timer == timer_drift_resume) {
    shift_enable = true;
  } else if (timer == timer_drift_step) {
    if (shift_enable) {
      along() += shift_direction == 0 ? 1 : -1;
      hold_in_range();
    }
    set_timer(timer_drift_step, drift_every);
  }
}
