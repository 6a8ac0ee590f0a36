#include "ui/button_parent.h"

#include "core/global_state.h"
#include "core/shared_ops.h"

using namespace engine;

void button_parent::on_create() {
  if (depth == 0) depth = depth_buttons;
  sprite = engine().assets().sprite(picture_name());
  button_font = engine().assets().font(font_name());
}

void button_parent::on_press() {
  if (button_lock || fader_locked(engine())) return;
  alpha = 0.5f;
  button_activated = true;
}

void button_parent::on_hold_anywhere() {
  // A press that has become a drag can no longer fire the button.
  if (!button_lock && !global().mouse_archer) {
    button_activated = false;
    alpha = 1;
  }
}

void button_parent::on_pointer_leave() {
  if (!button_lock) alpha = 1;
}

void button_parent::on_pointer_enter() {
  if (!button_lock && !fader_locked(engine()) && engine().pointer().held && button_activated) alpha = 0.5f;
}

void button_parent::on_release() {
  if (button_lock || fader_locked(engine())) return;
  alpha = 1;
  if (button_activated && global().mouse_archer) fire();
}

void button_parent::on_release_anywhere() { button_activated = false; }

void button_parent::fire() {
  if (button_lock || fader_locked(engine())) return;
  button_lock = true;
  button_select = true;
  start_fade(engine());
  set_timer(timer_action, action_delay);
  sound_f(engine(), "click");
}

void button_parent::on_timer(int timer) {
  if (timer == timer_action) action();
}

void button_parent::on_draw() {
  draw_picture();
  draw_caption();
}

// Only a real mouse hovers: a finger is never over a button without pressing it.
bool button_parent::hovered() const {
  const Pointer& p = engine().pointer();
  return p.mouse && !p.held && !button_lock && world_shape().contains(p.room_x, p.room_y);
}

void button_parent::draw_picture() {
  if (hovered())
    engine().gfx().sprite(sprite, static_cast<int>(frame), x, y,
                          SpriteStyle{scale_x * 1.05f, scale_y * 1.08f, angle, hover_glow, 0.45f * alpha});
  engine().gfx().sprite(sprite, static_cast<int>(frame), x, y,
                        SpriteStyle{scale_x * 1.01f, scale_y * 1.01f, angle, rgb(0x808080), 0.5f * alpha});
  draw_self();
}

void button_parent::draw_caption() {
  if (button_text.empty()) return;
  Gfx& gfx = engine().gfx();
  TextStyle style;
  style.font = button_font;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = button_color;
  style.alpha = 0.7f * alpha;
  float ty = y + button_text_offset_y;
  // Two lines sit closer than the font's own spacing, and a little higher (capitals ride
  // above the middle of their line), so both stay clear of the rims.
  if (button_text.find('\n') != std::string::npos) {
    float line = engine().line_height(button_font);
    style.line_sep = 0.74f * line;
    ty -= 0.08f * line;
  }
  float tx = x + button_text_offset_x * scale_x;
  gfx.text(tx, ty, button_text, style);
  gfx.text(tx + 2, ty + 1, button_text, style);
}
