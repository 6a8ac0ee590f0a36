#pragma once
// A letter of the letter picker: a tap switches it off (excluded) or on again.
#include <string>

#include "engine/engine.h"

class pismenkar_pismenko : public engine::Instance {
 public:
  std::string letter_text = "-";
  bool letter_active = true;
  bool letter_marked = false;
  static constexpr float marked_scale = 0.55f;  // the letters' size when the 42 are offered  // Á…Ž or CH: kept in the marked letters' own set

  void on_create() override;
  void on_tap() override;
  void on_draw() override;
};
