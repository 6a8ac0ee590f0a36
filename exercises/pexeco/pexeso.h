#pragma once
// A memory card of "Písmenkové pexeso": face down it shows a "?", turned up its capital.
// A press turns it and it says its letter; the controller judges the pair.
#include <string>

#include "engine/types.h"
#include "exercises/exercise_items.h"

class pexeso : public exercise_item {
 public:
  static constexpr float turn_step = 0.1f;  // a turn takes 10 frames
  static constexpr float touch_half = 110;  // a little more than the drawn card, short of the next one

  std::string pexeso_id;
  float pexeso_size = 100;  // half the side of the drawn card
  engine::Colour pexeso_color_1 = engine::rgb(0x8174A0);
  engine::Colour pexeso_color_2 = engine::c_white;
  bool pexeso_lock = false;
  bool pexeso_activated = false;
  float pexeso_activated_alpha = 0;

  void on_create() override;
  void on_update() override;
  void on_press() override;
  void on_draw() override;
};
