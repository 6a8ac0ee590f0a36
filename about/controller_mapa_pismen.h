#pragma once
// The parent's letter map, behind the parental gate: every letter as a tile coloured by
// what the child has done with it, the week in one line on top, a tapped letter's counts
// and mix-ups below, and the ways on: practice of the shaky letters, a printed sheet, and
// a reset of the record that asks first.
#include <string>
#include <vector>

#include "core/letter_record.h"
#include "engine/engine.h"

class controller_mapa_pismen : public engine::Instance {
 public:
  // Where the tiles stand: a grid centred under the summary, its pitch shrinking until
  // every letter fits between the summary and the legend.
  struct tile_grid {
    float left = 0, top = 0, pitch = 0, size = 0;
    int columns = 1;
    engine::Vec2 centre(std::size_t k) const;
  };
  static tile_grid grid_for(std::size_t letters, float width, float top, float bottom);
  static engine::Colour fill_of(letter_level level);

  std::string mapa_selected;  // the tapped letter, whose counts are shown
  bool mapa_confirm = false;  // the reset waits for its confirmation
  std::string mapa_note;      // what the last print did

  void on_create() override;
  void on_draw() override;

  void select(const std::string& letter);
  void ask_reset();
  void answer_reset(bool yes);
  void print_sheet();

  const std::vector<std::string>& shown_letters() const { return letters_; }

 private:
  void lay_buttons();
  void draw_line(float y, const std::string& text, engine::FontId font, float alpha = 1) const;
  void draw_legend(float y) const;
  std::vector<std::string> letters_;
  tile_grid grid_;
  engine::FontId h2_ = -1, h4_ = -1, h5_ = -1;
};
