#pragma once
// One tile of the letter map: its letter in the colour of what the child has done with
// it, a red rim while the child is unsure of it. A tap shows its counts.
#include <string>

#include "core/letter_record.h"
#include "engine/engine.h"

class mapa_pismeno : public engine::Instance {
 public:
  std::string mapa_letter;
  float mapa_size = 120;

  // The tile's side: its touch area and its letter's font follow.
  void set_size(float size);
  void on_create() override;
  void on_tap() override;
  void on_draw() override;

 private:
  engine::FontId font_ = -1;
};
