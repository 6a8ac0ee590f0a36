#pragma once
// The draggable letter of the word exercises: picked up by a press, carried under the
// finger, and on release handed to its commander, whose drop check decides whether it
// fills the word or jumps back to where it was laid out.
#include <string>

#include "exercises/exercise_items.h"

class pismenko_commander;

class pismenko : public exercise_item {
 public:
  static constexpr int depth_resting = -1;
  static constexpr int depth_held = -10;  // in front of the other letters

  std::string exercise_text = "-";
  engine::InstanceId commander = 0;
  bool exercise_hodl = false;
  bool lock = false;
  float start_x = 0, start_y = 0;
  float glyph_scale = 1;  // below 1 only where a long word needs a narrower row

  void on_create() override;
  void on_press() override;
  void on_update() override;
  void on_release_anywhere() override;
  void on_draw() override;

  // The touch cell around the glyph, `width` wide (the pitch of the row, less a gap).
  void set_cell(float width);
  // Back to where it was laid out, no longer held: a rejected drop.
  void return_home();
  // Judged, so it may report again when it is next dropped.
  void judged() { reported_ = false; }

 protected:
  virtual bool can_pick_up() const { return !lock; }
  virtual pismenko_commander* judge() const;

 private:
  bool reported_ = false;
};
