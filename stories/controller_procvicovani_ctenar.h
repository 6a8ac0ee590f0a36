#pragma once
// The story reader: one page of the story at a time, every letter a tile that speaks its
// sound when tapped ("ch" one tile), a tab at the left of every line that underlines it,
// and two page buttons. After the last page the end step covers the screen and brings
// the end screen ("KONEC POHÁDKY"), where the story can be read again or left; the
// story achievement is queued and the game saved there.
#include <string>
#include <vector>

#include "engine/engine.h"

class controller_procvicovani_ctenar : public engine::Instance {
 public:
  static constexpr int timer_layout = 0;      // lays out the current page
  static constexpr int timer_turn = 1;        // the old page has faded: the next one
  static constexpr int timer_end = 2;         // the end step begins
  static constexpr int timer_end_screen = 3;  // under the cover: the end screen
  static constexpr int turn_frames = 50;
  static constexpr int end_frames = 40;
  // Words must look like words to a beginner: each tile is as wide as its letter, letters
  // of a word stand a small gap apart, words a clearly wider one, and punctuation sits
  // snug against its word (a full stop after it, an opening quotation mark before it).
  static constexpr float letter_gap = 6;    // between the tiles of a word
  static constexpr float space_advance = 36;  // a space, on top of the letter gap
  static constexpr float snug_gap = 2;      // between a word and its punctuation
  static constexpr float line_step = 100;
  static constexpr float paragraph_extra = 50;
  static constexpr float marker_drop = 45;
  static constexpr int depth_letters = -110;
  static constexpr int depth_markers = -105;

  std::vector<std::string> pohadka;
  int pohadka_cast = 0;
  int pohadka_length = 0;  // 0 until the first page has been laid out
  std::string exercise_name;
  bool playroom_win = false;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;

  // The page buttons' requests; each does nothing while a turn, a layout or the end
  // step is under way.
  void next_page();
  void previous_page();
  bool on_last_page() const;

  // Where the page's text starts (its top-left corner), and how far one line of the page
  // drops below the one before (100 for "*", 150 for "**", less when a tall page would
  // run off the canvas).
  float origin_x() const;
  float origin_y() const;
  float page_scale() const { return page_scale_; }
  // Does this character lean on the word before it (".", "“") or on the one after it ("„")?
  static bool leans_back(const std::string& c);
  static bool leans_forward(const std::string& c);

 private:
  void lay_out();
  void begin_turn(int step);
  void finish_turn();
  void begin_end();
  void show_end_screen();
  // How much the line steps of a page must shrink for its last line to stay on the canvas.
  float fit_scale(const std::vector<std::string>& chars) const;
  void draw_page();
  // Queues the story achievement and saves, as the end of an exercise does.
  void earn_story_achievement();

  int turn_step_ = 0;
  bool layout_pending_ = false;
  bool turning_ = false;
  bool ending_ = false;
  float page_scale_ = 1;
  engine::FontId story_font_ = -1;
  engine::SpriteId cover_ = -1;
};
