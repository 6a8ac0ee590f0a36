#pragma once
// The common tappable button: a clean tap (press and release on it, not a drag) locks
// it, starts the screen fader, clicks, and runs its action (timer 0) 50 frames later,
// when the screen is covered. Kinds set their caption and define the action.
#include <string>

#include "engine/engine.h"

class button_parent : public engine::Instance {
 public:
  static constexpr int timer_action = 0;
  static constexpr int action_delay = 50;
  static constexpr int depth_buttons = -100;
  static constexpr engine::Colour hover_glow = engine::rgb(0xFFB703);  // tint of the mouse's glow

  std::string button_text;
  engine::Colour button_color = engine::rgb(0x001938);
  engine::FontId button_font = -1;
  float button_text_offset_x = 0;  // from the picture's centre, unscaled
  float button_text_offset_y = 0;
  bool button_activated = false;
  bool button_lock = false;
  bool button_select = false;
  std::string button_room = "menu";

  void on_create() override;
  void on_press() override;
  void on_hold_anywhere() override;
  void on_pointer_leave() override;
  void on_pointer_enter() override;
  void on_release() override;
  void on_release_anywhere() override;
  void on_draw() override;
  void on_timer(int timer) override;

  // What a completed tap does at once: lock, select, fade, click, and the action in 50
  // frames. Also how the Back key taps the Back button.
  void fire();

 protected:
  // The kind's action, 50 frames after the tap.
  virtual void action() {}
  // Picture and caption font of the kind; the default is the wide menu button.
  virtual const char* picture_name() const { return "spr_button"; }
  virtual const char* font_name() const { return "H2"; }
  // The two halves of on_draw, for kinds that draw between them.
  void draw_picture();
  void draw_caption();
  // The mouse pointer rests on the button: a soft glow behind it says it can be clicked.
  bool hovered() const;
};
