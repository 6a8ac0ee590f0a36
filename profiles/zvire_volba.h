#pragma once
// One of the eight animals a child's profile may take, on the editor; a tap picks it.
#include "engine/engine.h"

class zvire_volba : public engine::Instance {
 public:
  static constexpr float picture_scale = 0.75f;

  int zvire = 0;

  void on_create() override;
  void on_tap() override;
  void on_draw() override;
};
