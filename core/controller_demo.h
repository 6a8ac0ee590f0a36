#pragma once
// A small screen that shows what the engine draws: Czech text, an emoji picture, a
// rounded card and a particle burst. It stands in for the intro until that exists.
#include "engine/engine.h"
#include "engine/particles.h"

class controller_demo : public engine::Instance {
 public:
  static constexpr int timer_burst = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_press_anywhere() override;
  void on_draw() override;

 private:
  void burst(float bx, float by);
  engine::ParticleType star_;
  engine::FontId title_font_ = -1, text_font_ = -1;
  engine::SpriteId fox_ = -1, sun_ = -1;
  int taps_ = 0;
};
