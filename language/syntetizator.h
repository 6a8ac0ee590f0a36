#pragma once
// A word shown as a row of letter pictures.
#include <string>
#include <vector>

#include "engine/engine.h"

class syntetizator : public engine::Instance {
 public:
  static constexpr int timer_spell = 0;

  std::string synth_text = "SKOLA";

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<int> indices_;
  engine::SpriteId letters_ = -1;
};

// The frame of the letter pictures that shows a letter index; an accented letter shows
// its base letter. -1 when the index is not a letter.
int letter_picture_frame(int index);
