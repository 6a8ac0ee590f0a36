#pragma once
// One part of the sound on the parent's sound screen: its name, a switch and five steps
// of volume. A change is heard at once, with a sample of the part: a letter, a click,
// the music.
#include "core/sound_levels.h"
#include "engine/engine.h"

class zvuk_radek : public engine::Instance {
 public:
  static constexpr float row_w = 1240, row_h = 170;
  static constexpr float switch_x = -170;           // from the row's centre
  static constexpr float bars_x = 60, bar_step = 110;
  static constexpr int steps = 5;

  zvuk_cast cast = zvuk_cast::hlas;

  void on_create() override;
  void on_tap() override;
  void on_draw() override;

  // The part's switch and volume in the child's settings.
  int& zapnuto() const;
  int& hlasitost() const;

 private:
  void sample();
  engine::SpriteId box_ = -1;
  engine::FontId font_ = -1;
};
