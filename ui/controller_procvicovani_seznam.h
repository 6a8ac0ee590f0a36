#pragma once
// The exercise list: a tile for every exercise of the catalogue, in a strip that the
// child drags sideways and that drifts slowly by itself; it reopens where it was left.
#include "ui/scroll_list_controller.h"

class controller_procvicovani_seznam : public scroll_list_controller {
 public:
  static constexpr float tile_step = 800;
  // The strip's length: a tile's room for every exercise and one more (9600 for eleven).
  static float list_width();

  void on_create() override;
  void on_draw() override;
};
