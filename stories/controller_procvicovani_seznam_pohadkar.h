#pragma once
// The story library: a tile for every story, in a strip that the child drags sideways
// and that drifts slowly by itself; it reopens where it was left within a run.
#include "ui/scroll_list_controller.h"

class controller_procvicovani_seznam_pohadkar : public scroll_list_controller {
 public:
  static constexpr float tile_step = 800;
  // A tile's room for every story and one more (7200 for eight).
  static float list_width();

  void on_create() override;
  void on_draw() override;
};
