#pragma once
// The record book: a card for every achievement in a strip that the child drags
// sideways and that drifts by itself. Earned cards show their picture in colour; the
// others are veiled, their picture a silhouette, with "Nezískáno" under them. The
// cards are only looked at, never tapped; the strip opens at its start every time.
#include "ui/scroll_list_controller.h"

class controller_procvicovani_seznam_zakovska : public scroll_list_controller {
 public:
  static constexpr float list_width = 18800;
  static constexpr float card_first_x = 650;
  static constexpr float card_step = 1250;
  static constexpr float card_w = 1100, card_h = 500;

  void on_create() override;
  void on_draw() override;

  // Centre of card i in the strip.
  static float card_x(int i) { return card_first_x + card_step * static_cast<float>(i); }
  static float card_y();

 private:
  void draw_card(int i);
  engine::FontId title_font_ = -1, text_font_ = -1;
};
