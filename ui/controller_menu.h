#pragma once
// The main menu: the learning part, the record book, the about screen and the sound
// switch. It is the root of the Back map.
#include "engine/engine.h"

class controller_menu : public engine::Instance {
 public:
  void on_create() override;
  void on_draw() override;

 private:
  engine::SpriteId title_ = -1, illustration_ = -1;
  engine::FontId version_font_ = -1;
};
