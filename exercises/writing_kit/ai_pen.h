#pragma once
// One dot of the child's tracing. Its collision circle is the dot as drawn. The dots are
// drawn as one layer that grows by a dot at a time (the engine's dot layer): the oldest
// live pen keeps it and draws it, so hundreds of dots cost one picture a frame.
#include "engine/engine.h"
#include "exercises/exercise_items.h"

class ai_pen : public exercise_item {
 public:
  // A fingertip's line is about 58 wide on the 1080-high canvas.
  static constexpr float dot_radius = 29;
  static constexpr engine::Colour ink_colour = engine::rgb(0x219EBC);
  static constexpr int ink_layer = 1;

  void on_create() override;
  void on_late_update() override;
  void on_draw() override;

 private:
  bool keeps_layer() const;
  // Takes the layer over and lays into it the dot of every live pen, oldest first.
  void take_layer();
};
