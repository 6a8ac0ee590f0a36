#pragma once
// The learning submenu: the exercise list, the story library and the tournament.
#include "engine/engine.h"

class controller_submenu : public engine::Instance {
 public:
  void on_create() override;
  void on_draw() override;

 private:
  engine::SpriteId illustration_ = -1;
};
