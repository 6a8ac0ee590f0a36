#pragma once
// The controller of a word-composing task: the word, which of its positions are filled,
// and the drop check that judges every draggable letter reporting to it. The composing,
// curtain and stray-letter exercises derive from it; only the rule that picks the
// position a letter may fill differs between them.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"
#include "exercises/items/letter_rows.h"
#include "exercises/items/pismenko.h"

// Position the character fills when only the word's next empty position counts (letters
// are placed strictly from left to right), or -1. Characters compare exactly: "a" is
// not "á", "A" is not "a".
int fill_next_in_order(const std::vector<std::string>& word, const std::vector<std::string>& fill,
                       const std::string& ch);
// Position the character fills when the order is free: the first empty position that
// holds it, or -1.
int fill_first_free(const std::vector<std::string>& word, const std::vector<std::string>& fill,
                    const std::string& ch);

// The pitch of the faint word in its panel: the game's 110 while the word fits, then
// narrower so that a long word stays inside the 1100-wide panel.
float word_pitch(int length);

class pismenko_commander : public exercise_controller {
 public:
  static constexpr int timer_drop_check = 0;

  std::string exercise_text;
  std::vector<std::string> exercise_text_ar;
  std::vector<std::string> exercise_text_fill_ar;  // "" while a position is empty
  std::vector<std::string> exercise_text_ar_shuffle;
  int exercise_text_length = 0;
  std::string exercise_text_ext;  // the character dropped last

  // A letter was let go: it is judged on the next frame. Every letter that reported is
  // judged, so none is left held if two reports come before one check.
  void drop_report(pismenko& letter);

  void on_timer(int timer) override;

  // Every position filled (an empty word has none to fill, and is never complete).
  bool word_complete() const;

 protected:
  // Splits the word into its characters with every position empty, and puts the letters
  // to drag, in the word's order, into exercise_text_ar_shuffle for the caller to shuffle.
  // A space is no letter to drag: it counts as filled from the start.
  void set_word(const std::string& word);
  // Which position the dropped character fills, or -1 to send the letter back.
  virtual int fill_position(const std::string& ch) const;
  // One draggable letter for each entry of exercise_text_ar_shuffle, at its place,
  // reporting to this controller.
  template <class Letter = pismenko>
  void lay_letters(const std::vector<letter_place>& at) {
    for (std::size_t k = 0; k < at.size() && k < exercise_text_ar_shuffle.size(); ++k) {
      auto* letter = engine().create<Letter>(at[k].x, at[k].y, 0);
      letter->exercise_text = exercise_text_ar_shuffle[k];
      letter->commander = id();
      letter->glyph_scale = letter_glyph_scale(at[k].pitch);
      letter->set_cell(letter_cell_width(at[k].pitch));
    }
  }
  // The task is solved: the host's star after `delay` frames; skip and Back can no
  // longer be pressed (Back dimmed to `back_alpha`).
  void report_solved(int delay, float back_alpha = 1);
  // The white panel and the word in it, faint where a position is still empty.
  void draw_word_panel(float above, float below) const;

 private:
  void drop_check();
  std::vector<engine::InstanceId> dropped_;
};
