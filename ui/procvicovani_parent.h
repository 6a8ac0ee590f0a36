#pragma once
// An exercise tile of the list: a button that writes the selection and opens the
// settings screen. It lifts while chosen, during the fade. Every exercise's tile is this
// one kind, filled from the exercise's catalogue row.
#include "ui/button_parent.h"

struct exercise_entry;

class procvicovani_parent : public button_parent {
 public:
  int category_id = 1;
  bool category_basic = false;  // the basic exercise's tile: larger, its texts further out
  std::string category_text = "---";
  std::string category_diff;
  engine::Colour category_colour = engine::rgb(0xE5D9F2);
  engine::SpriteId category_sprite = -1;

  void on_create() override;
  void on_update() override;
  bool at_rest() const override { return !button_select; }
  void on_draw() override;

  // Fills the tile from an exercise's catalogue row.
  void from_catalogue(const exercise_entry& entry);

 protected:
  // Writes the selection and opens the settings screen.
  void action() override;
  const char* picture_name() const override { return "spr_tile"; }
  const char* font_name() const override { return "H3"; }

 private:
  engine::SpriteId paper_ = -1;
  engine::FontId level_font_ = -1;
};
