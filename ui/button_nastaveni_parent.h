#pragma once
// An option of the settings screen: a caption and a checkbox that answer a tap at once
// (no fader, no delay). Each option kind says what its box shows and what a tap does.
#include <string>

#include "engine/engine.h"

class button_nastaveni_parent : public engine::Instance {
 public:
  std::string button_text;
  bool lock = false;

  void on_create() override;
  void on_draw() override;

 protected:
  // 1 ticks the box.
  virtual int shown_value() const { return 0; }
  void draw_caption(float cx, float cy, engine::HAlign align, engine::FontId font) const;
  engine::SpriteId checkbox_ = -1;
  engine::FontId caption_font_ = -1;
};
