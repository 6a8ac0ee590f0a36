#pragma once
// A readable piece of text: a letter, the digraph "ch", a syllable or a punctuation
// mark that speaks itself when tapped. The word and syllable readers and the story
// reader build their rows and pages from it; each sets the fields it needs right after
// creating it (text, font, ch_jump, what a letter says), and the tile knows no screen.
//
// It fades in from below zero, so it stays unseen for its first frames; only a press
// that begins and ends on it speaks; after speaking it rests for 60 frames, drawn in
// magenta, and ignores further taps. Punctuation never speaks and never changes colour.
#include <string>
#include <vector>

#include "exercises/exercise_items.h"

class pismenko_cteni : public exercise_item {
 public:
  static constexpr int timer_rest = 0;
  static constexpr int rest_frames = 60;
  static constexpr int speak_priority = 10;
  static constexpr float fade_step = 0.05f;

  std::string exercise_text = "-";
  engine::FontId exercise_font = -1;  // -1: the tile font (the big letter font)
  float ch_jump = 55;                 // between the two glyphs of "ch", "Ch" and "CH"
  bool lock = false;
  bool click_enable = false;
  bool sound_enable = true;
  std::vector<std::string> blocked_chars{".", ",", "„", "“", "!", "?", ":"};
  int fade_state = 0;  // 0 fading in or shown, 1 fading out
  // Where a child reads, a letter says its sound (a short "b"); where letters are
  // named, its name ("bé"). Syllables read as syllables either way.
  bool speak_sound = true;

  void on_create() override;
  void on_update() override;
  void on_late_update() override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override;
  void on_timer(int timer) override;
  void on_draw() override;

  // The text box, once measured (zero before); the tile's position is its top-left corner.
  float box_width() const { return box_w_; }
  float box_height() const { return box_h_; }
  bool measured() const { return measured_; }
  // The texts drawn as two glyphs ch_jump apart.
  static bool is_digraph(const std::string& text);
  // Whether the text is one of the tile's blocked characters.
  bool blocked() const;

 private:
  // The box is measured once, before the tile is first seen, and never changes after.
  void measure_once();
  // The centre x of the digraph's two glyphs.
  float glyph_centre(int which) const;

  bool measured_ = false;
  float box_w_ = 0, box_h_ = 0;
};
