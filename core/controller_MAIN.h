#pragma once
// The application controller: created once at start-up and alive across every screen.
// It owns the start-up sequence, the screen fader and its input lock, the tap-versus-
// drag measure, the background music loop, the first load of the save file, the burst
// particle types and the overlay drawn over everything.
#include "engine/engine.h"

class controller_MAIN : public engine::Instance {
 public:
  static constexpr int timer_first_load = 8;
  static constexpr int timer_music_stop = 9;
  static constexpr int timer_music_check = 10;
  static constexpr int timer_music_fade_out = 11;
  static constexpr double fader_step = 0.03;

  bool effect_fader_enable = false;
  double effect_fader_value = 0;  // double, so fifty steps of 0.03 pass 1.5 exactly at the fiftieth
  engine::Colour effect_fader_colour = engine::rgb(0xF8EDE3);
  bool effect_fader_lock = false;
  float mouse_moove = 0;
  float mouse_moove_start = 0;

  void on_create() override;
  void on_screen_start() override;
  void on_press_anywhere() override;
  void on_hold_anywhere() override;
  void on_update() override;
  void on_late_update() override;
  bool at_rest() const override;
  void on_end_draw() override;
  void on_timer(int timer) override;

 private:
  float pointer_measure();
  void animations_init();
  void press_back_button();
  engine::SpriteId overlay_ = -1;
};

// The screens on which the background music never plays.
bool is_music_free_screen(const std::string& screen);
