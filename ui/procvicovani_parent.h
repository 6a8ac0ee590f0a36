#pragma once
// An exercise tile of the list: a button that writes the selection and opens the
// settings screen. It lifts while chosen, during the fade.
#include "ui/button_parent.h"

class procvicovani_parent : public button_parent {
 public:
  int category_id = 1;
  std::string category_text = "---";
  std::string category_diff;
  engine::Colour category_colour = engine::rgb(0xE5D9F2);
  engine::SpriteId category_sprite = -1;

  void on_create() override;
  void on_update() override;
  void on_draw() override;

 protected:
  // Fills the tile from the catalogue entry of an exercise.
  void from_catalogue(int id);
  // Writes the selection; the kinds of the exercises write theirs first.
  void action() override;
  const char* picture_name() const override { return "spr_tile"; }
  const char* font_name() const override { return "H3"; }
  float picture_scale() const { return category_id == 3 ? 1.1f : 1.0f; }

 private:
  engine::SpriteId paper_ = -1;
  engine::FontId level_font_ = -1;
};
