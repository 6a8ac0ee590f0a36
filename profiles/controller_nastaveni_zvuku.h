#pragma once
// The parent's sound screen of the child who plays, behind the chooser's parental gate:
// voice, effects and music, each on or off with a volume.
#include "engine/engine.h"

class controller_nastaveni_zvuku : public engine::Instance {
 public:
  static constexpr int timer_sample_end = 0;
  static constexpr int sample_frames = 180;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

  // The music is heard as a sample even while the menu's switch keeps it quiet; it then
  // stops again after three seconds.
  void sample_music();

 private:
  engine::FontId note_ = -1;
};
