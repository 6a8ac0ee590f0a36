#pragma once
// The Back button: its action is the Back map of the whole game. It keeps its place on
// the display while a list scrolls under it.
#include "ui/button_parent.h"

class button_zpet : public button_parent {
 public:
  static constexpr int timer_fade_in = 1;

  void on_create() override;
  void on_late_update() override;
  bool at_rest() const override { return true; }  // it follows the camera, which moves only in a step
  void on_timer(int timer) override;

  // Where Back leads from a screen; empty when it changes no screen.
  static std::string back_target(const std::string& screen);

 protected:
  void action() override;
  const char* picture_name() const override { return "spr_button_back"; }
  const char* font_name() const override { return "H3"; }

 private:
  float home_x_ = 0, home_y_ = 0;
};

// Asks the store for its review prompt once in the program's life, when leaving the
// exercise screen of exercise 3 or the first tournament's match.
void review_prompt_if_due(engine::Engine& e);
