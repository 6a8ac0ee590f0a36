#pragma once
// The tab at the left of a line of a story page: pressed, it underlines its line to help
// the child keep their place; pressed again, it takes the underline away. At most one
// line is underlined at a time. It fades in with its page and out at a page turn.
#include "engine/engine.h"

class liner : public engine::Instance {
 public:
  static constexpr float fade_step = 0.05f;
  static constexpr float rest_opacity = 0.5f;

  bool liner_show = false;
  engine::Colour liner_color = engine::rgb(0x82BFAB);
  float x_offset = 0;
  int fader_state = 0;  // 0 fading in, 1 shown, 2 fading out (then it removes itself)
  float fader = -1;

  void on_create() override;
  void on_update() override;
  bool at_rest() const override { return fader_state == 1; }
  void on_press() override;
  void on_draw() override;

  // Takes the underline away (the page turn does this to every marker).
  void hide();
  // Starts fading out for a page turn.
  void fade_out();
};
