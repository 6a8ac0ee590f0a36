#pragma once
// A letter of the letter picker: a tap switches it off (excluded) or on again.
#include <string>

#include "engine/engine.h"

class pismenkar_pismenko : public engine::Instance {
 public:
  std::string letter_text = "-";
  bool letter_active = true;

  void on_create() override;
  void on_tap() override;
  void on_draw() override;
};
