#pragma once
// A tournament tile of the ladder: its state (locked, open, finished, gold) shows as its
// caption, a question mark or a trophy, and an arc of its best stars. A tap chooses the
// tournament and opens the ready screen; locked and gold tiles cannot be tapped.
#include <string>

#include "ui/button_parent.h"

class procvicovani_fight : public button_parent {
 public:
  int category_id = 0;
  int categoty_state = -2;
  std::string category_diff;
  engine::Colour category_colour_gold = engine::rgb(0xF3C623);

  void on_create() override;
  void on_update() override;
  bool at_rest() const override { return !button_select; }
  void on_draw() override;

  // Caption, tint and lock from a progress value (the bonus tile: from its gate).
  void from_progress(int id, int value, engine::Colour group_tint);
  void as_bonus(int gate);

  // The caption under a tournament tile for a progress value.
  static const char* caption_for(int value);

 protected:
  void action() override;
  const char* picture_name() const override { return "spr_fight_tile"; }
  const char* font_name() const override { return "H4"; }

 private:
  bool bonus_open_ = false;
};
