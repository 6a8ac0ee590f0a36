#pragma once
// The about screen: one tall page that scrolls up and down and, left alone, drifts
// slowly down to its end. A thank-you, a letter to the parents, thanks, and the
// presented apps, each with a link behind the parental gate. While the gate is up the
// page stands at its top and neither a drag nor the drift moves it.
#include "about/about_content.h"
#include "ui/scroll_list_controller.h"

class controller_plus : public scroll_list_controller {
 public:
  static constexpr float page_height = 6400;
  static constexpr float first_entry_y = 2700;
  static constexpr float entry_step = 900;
  static constexpr int thanks_priority = 5;
  static constexpr int link_depth = -2;

  void on_create() override;
  void on_update() override;
  bool at_rest() const override;
  void on_draw() override;

  const about_content& content() const { return content_; }

 private:
  void draw_text(float x, float y, const std::string& text, engine::FontId font, engine::HAlign halign);
  about_content content_;
  engine::FontId h1_ = -1, h2_ = -1, h3_ = -1, h4_ = -1, h5_ = -1;
  engine::SpriteId author_ = -1, voice_ = -1;
};
