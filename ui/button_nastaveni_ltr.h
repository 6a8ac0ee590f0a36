#pragma once
// Option 5: the letter wheel. The 26 letters (the 42 with the marked letters) stand in a strip, 400 apart; the one at the
// wheel's home is the chosen letter (param_ltr; param_ltr_hacky among the 42). The strip follows the finger and eases
// to the nearest letter after the release.
#include "engine/engine.h"

class button_nastaveni_ltr : public engine::Instance {
 public:
  static constexpr float spacing = 400;

  std::string button_text;  // its caption, from the option table
  bool button_mouse_activated = false;
  float button_mouse_point = 0;
  float button_mouse_offset = 0;
  float button_mouse_moove = 0;
  float button_mouse_target = 0;
  float button_mouse_target_offset = 0;

  void on_create() override;
  void on_press_anywhere() override;
  void on_hold_anywhere() override;
  void on_release_anywhere() override;
  void on_update() override;
  bool at_rest() const override;
  void on_draw() override;

  float home() const { return home_; }
  float strip_x() const { return strip_x_; }

 private:
  void follow_marked_letters();
  int& chosen() const;
  bool marked_ = false;  // the 42 letters (the exercise's marked letters ticked)
  struct Eased {
    float target, moove, strip;
    int letter;
  };
  Eased eased() const;  // the values one more update makes
  float home_ = 0;
  float strip_x_ = 0;
  engine::SpriteId letters_ = -1;
};
