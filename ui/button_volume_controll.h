#pragma once
// The sound switch of the main menu. It acts on the press (no fader, no click), shows
// the setting as its frame (0 off, 1 on), and follows the setting however it changes
// (the save file read, the switch itself).
#include "engine/engine.h"

class button_volume_controll : public engine::Instance {
 public:
  void on_create() override;
  void on_update() override;
  bool at_rest() const override { return true; }
  void on_press() override;
};
