#pragma once
// The model the child writes over: the letter's own stroke paths drawn with a thick
// round pen, faint and still. What it covers is exactly the band within pen_radius of
// those strokes, so the judge counts as "the letter" what the child sees as the letter.
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_items.h"

class ai_ghost : public exercise_item {
 public:
  // Half the width of the model's strokes: a bold capital about 400 tall. With the ink
  // dot's radius it sets how close a tracing must be. A line along the middle fills
  // 29/48, about 60 %, of the band; a line kept d off the middle scores 1 - d/48 once it
  // spills over the edge, so a finger may drift about 29 off the middle and still pass.
  static constexpr float pen_radius = 48;
  // The path's box is 700 wide, centred on the model.
  static constexpr float path_half_box = 350;
  static constexpr float ghost_alpha = 0.2f;
  // The glyph ink of the letter pictures, veiled over the paper of the exercise screen.
  static constexpr engine::Colour glyph_colour = engine::rgb(0x023047);
  static constexpr engine::Colour paper_colour = engine::rgb(0xF8EDE3);
  // After a failed tracing the stroke to write again blinks, warm against the blue ink,
  // lit and dark for blink_frames each, for highlight_frames in all: while both the
  // "try again" and the hint after it are said.
  static constexpr engine::Colour highlight_colour = engine::rgb(0xFB8500);
  static constexpr float highlight_alpha = 0.6f;
  static constexpr int blink_frames = 15;
  static constexpr int highlight_frames = 300;
  static constexpr int no_highlight = -1;
  static constexpr int highlight_whole = -2;  // every stroke: the whole letter to keep to

  explicit ai_ghost(int letter = 0) : letter_(letter) {}

  void on_create() override;
  void on_update() override;
  void on_draw() override;

  // Blinks one stroke (its index in the letter's stroke order), or the whole letter.
  void ai_highlight(int stroke);
  void ai_highlight_off();
  // The stroke blinking now (no_highlight once the blinking is over), and whether it is
  // in its lit half.
  int highlighted() const { return highlight_left_ > 0 ? highlight_ : no_highlight; }
  bool highlight_lit() const;
  // The letter's strokes as placed on the screen.
  const std::vector<std::vector<engine::Vec2>>& strokes() const { return strokes_; }

  // Does the model cover this room point?
  bool ai_covers(float px, float py) const;
  int letter() const { return letter_; }

 private:
  struct Segment {
    engine::Vec2 a, b;
  };
  void draw_stroke(const std::vector<engine::Vec2>& stroke, engine::Colour colour) const;
  int letter_ = 0;
  int highlight_ = no_highlight;
  int highlight_left_ = 0;  // frames of blinking left
  std::vector<std::vector<engine::Vec2>> strokes_;  // room coordinates
  std::vector<Segment> segments_;                   // every stroke's pieces, a lone point as a piece of length 0
  float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};
