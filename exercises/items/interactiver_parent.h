#pragma once
// What the answer card and the letter tile share: a letter or picture that answers one
// release that followed a press on it, right or wrong, and shows its feedback.
#include <string>

#include "exercises/exercise_items.h"

class interactiver_parent : public exercise_item {
 public:
  bool int_true = false;
  bool int_lock = false;
  bool int_interactive = false;
  bool int_activate = false;
  bool int_graphic = true;
  std::string int_text_main;
  engine::FontId int_text_main_font = -1;
  std::string int_text_pre;
  std::string int_text;
  std::string int_seq_layer = "Sequences";
  float int_text_scale = 1;  // of the main letter, for a row that had to stand closer

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override;
  void on_destroy() override;
  void on_draw() override;

 protected:
  // What a right answer tells the continue button.
  virtual void signal_right() = 0;
  virtual float feedback_scale() const { return 1; }
  virtual float word_offset() const { return 260; }
  // How far below the item its tick or cross stands (a tick over a letter reads as an accent).
  virtual float feedback_offset_y() const { return 0; }

 private:
  engine::InstanceId feedback_ = 0;
};
