#pragma once
// A story tile of the library: a button that writes the story as the selection and
// opens the settings screen in its story mode. It lifts while chosen, during the fade.
// Every story's tile is this one kind, filled from the story's row.
#include "ui/button_parent.h"

struct story_entry;

class pohadky_parrent : public button_parent {
 public:
  int category_id = 101;
  std::string category_text = "---";
  std::string category_diff;
  bool category_special = false;
  engine::Colour category_colour = engine::rgb(0xE5D9F2);
  engine::SpriteId category_sprite = -1;

  void on_create() override;
  void on_update() override;
  bool at_rest() const override { return !button_select; }
  void on_draw() override;

  // Fills the tile from a story's row.
  void from_catalogue(const story_entry& story);

 protected:
  void action() override;
  const char* picture_name() const override { return "spr_tile"; }
  const char* font_name() const override { return "H3"; }

 private:
  engine::SpriteId book_ = -1;
};
