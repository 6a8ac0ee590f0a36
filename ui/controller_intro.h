#pragma once
// The first screen: the title grows slowly and fades in, the maker's logo below, then
// the fader covers it and the main menu opens. It takes 150 frames and cannot be
// skipped; the save file is read meanwhile.
#include "engine/engine.h"

class controller_intro : public engine::Instance {
 public:
  static constexpr int timer_fade = 0;
  static constexpr int timer_menu = 1;
  // The pictures its first frame shows and the clip it plays, which are the game's first.
  static constexpr const char* title_picture = "spr_title";
  static constexpr const char* logo_picture = "spr_logo";
  static constexpr const char* opening_clip = "spark_open";

  float logo_scaler = 1;
  float logo_alpha = 0;

  void on_create() override;
  void on_update() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  engine::SpriteId title_ = -1, logo_ = -1;
};
