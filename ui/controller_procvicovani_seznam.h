#pragma once
// The exercise list: eleven tiles in a strip that the child drags sideways and that
// drifts slowly by itself; it reopens where it was left.
#include "ui/scroll_list_controller.h"

class controller_procvicovani_seznam : public scroll_list_controller {
 public:
  static constexpr float list_width = 9600;

  void on_create() override;
  void on_draw() override;
};
