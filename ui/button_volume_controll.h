#pragma once
// The sound switch of the main menu. It acts on the press (no fader, no click), shows
// the setting as its frame (0 off, 1 on), and follows the setting once the save file
// has been read.
#include "engine/engine.h"

class button_volume_controll : public engine::Instance {
 public:
  static constexpr int timer_refresh = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
};
