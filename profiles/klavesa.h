#pragma once
// A key of the editor's on-screen Czech keyboard: a letter (shown as a capital), the
// space bar or the key that takes the last letter back. It acts on a tap.
#include <string>

#include "engine/engine.h"

class klavesa : public engine::Instance {
 public:
  static constexpr float key_h = 88;
  static inline const std::string mazat = "<";  // the key that takes back

  std::string znak;
  float key_w = 100;

  void set_width(float w);
  void on_create() override;
  void on_tap() override;
  void on_draw() override;

 private:
  engine::FontId font_ = -1;
};
