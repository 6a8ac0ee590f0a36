/*
 * Keeps a word beside a parallel list of filled positions and judges the letters dropped on it.
 * set_word() prepares both lists and the letters to drag. A dropped letter is queued by
 * drop_report(), and a timer then runs drop_check(), which asks the virtual fill_position() where
 * the letter goes. An accepted letter is written into the fill list and destroyed; a rejected one
 * returns home. draw_word_panel() reads the same lists, so they must stay equal in length.
 */
#include "exercises/items/pismenko_commander.h"

#include <algorithm>

#include "core/letter_events.h"
#include "exercises/button_preskocit.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/exercise_items.h"
#include "exercises/items/pismenko.h"
#include "language/letters.h"
#include "ui/button_zpet.h"
#include "exercises/task_report.h"

using namespace engine;

int fill_next_in_order(const std::vector<std::string>& word, const std::vector<std::string>& fill,
                       const std::string& ch) {
  // The first empty position decides alone: with "mama" still empty, "a" gives -1 here, while
  // fill_first_free gives 1.
  for (std::size_t i = 0; i < word.size() && i < fill.size(); ++i)
    if (fill[i].empty()) return word[i] == ch ? static_cast<int>(i) : -1;
  return -1;
}

int fill_first_free(const std::vector<std::string>& word, const std::vector<std::string>& fill,
                    const std::string& ch) {
  for (std::size_t i = 0; i < word.size() && i < fill.size(); ++i)
    if (fill[i].empty() && word[i] == ch) return static_cast<int>(i);
  return -1;
}

// Nine letters take 990 of the panel; from ten on the word is held to 1000, so 20 letters stand 50
// apart.
float word_pitch(int length) { return length <= 9 ? 110.0f : std::min(110.0f, 1000.0f / static_cast<float>(length)); }

void pismenko_commander::set_word(const std::string& word) {
  exercise_text = word;
  exercise_text_ar = utf8_chars(word);
  // Counted in characters, not bytes, so that an accented letter takes one position.
  exercise_text_length = static_cast<int>(exercise_text_ar.size());
  exercise_text_fill_ar.assign(exercise_text_ar.size(), "");
  exercise_text_ar_shuffle.clear();
  for (std::size_t i = 0; i < exercise_text_ar.size(); ++i) {
    if (exercise_text_ar[i] == " ") exercise_text_fill_ar[i] = exercise_text_ar[i];
    else exercise_text_ar_shuffle.push_back(exercise_text_ar[i]);
  }
}

bool pismenko_commander::word_complete() const {
  return !exercise_text_fill_ar.empty() &&
         std::none_of(exercise_text_fill_ar.begin(), exercise_text_fill_ar.end(), [](const std::string& f) { return f.empty(); });
}

void pismenko_commander::drop_report(pismenko& letter) {
  exercise_text_ext = letter.exercise_text;
  // The id is kept rather than a pointer, since the letter may be gone by the time the check looks
  // it up.
  dropped_.push_back(letter.id());
  set_timer(timer_drop_check, 1);
}

void pismenko_commander::on_timer(int timer) {
  if (timer == timer_drop_check) drop_check();
}

// Returns the first empty position's letter, or an empty string once the word is full.
std::string pismenko_commander::sought_letter() const {
  for (std::size_t i = 0; i < exercise_text_ar.size() && i < exercise_text_fill_ar.size(); ++i)
    if (exercise_text_fill_ar[i].empty()) return exercise_text_ar[i];
  return {};
}

int pismenko_commander::fill_position(const std::string& ch) const {
  return fill_next_in_order(exercise_text_ar, exercise_text_fill_ar, ch);
}

void pismenko_commander::drop_check() {
  std::vector<InstanceId> dropped;
  // Takes the queue over and leaves it empty, so each report is judged once.
  dropped.swap(dropped_);
  for (InstanceId id : dropped) {
    auto* letter = dynamic_cast<pismenko*>(engine().find(id));
    if (!letter) continue;
    // Looked up afresh for each letter, so a letter accepted earlier in this loop already counts
    // as placed.
    int at = fill_position(letter->exercise_text);
    // Recorded before the fill list changes: for a wrong letter, sought_letter() names the first
    // position still empty at the drop.
    record_answer(at >= 0 ? letter->exercise_text : sought_letter(), letter->exercise_text, at >= 0);
    if (at >= 0) {
      exercise_text_fill_ar[static_cast<std::size_t>(at)] = letter->exercise_text;
      letter->destroy();
      engine().audio().play("true", 50);  // heard whatever the sound switch says
    } else {
      // Also clears the held and reported flags, so the letter can be picked up and dropped again.
      letter->return_home();
      engine().audio().play("false", 50);
    }
  }
}

// Locks each skip and Back button that exists at this moment; one created later is not affected.
void pismenko_commander::report_solved(int delay, float back_alpha) {
  Engine& e = engine();
  report_task_solved(e, delay);
  for (auto* skip : e.each<button_preskocit>()) {
    skip->button_lock = true;
    skip->alpha = 0.3f;
  }
  for (auto* back : e.each<button_zpet>()) {
    back->button_lock = true;
    back->alpha = back_alpha;
  }
}

void pismenko_commander::draw_word_panel(float above, float below) const {
  Gfx& gfx = engine().gfx();
  gfx.round_rect(x - 550, y - above, 1100, above + below, 35, c_white, 0.9f);
  const int n = exercise_text_length;
  const float pitch = word_pitch(n);
  TextStyle glyph;
  glyph.font = engine().assets().font("H0");
  glyph.halign = HAlign::center;
  glyph.valign = VAlign::middle;
  glyph.colour = c_black;
  // Glyphs shrink with the pitch, full size at 110.
  glyph.scale_x = glyph.scale_y = pitch / 110.0f;
  for (int k = 0; k < n; ++k) {
    const auto at = static_cast<std::size_t>(k);
    glyph.alpha = exercise_text_fill_ar[at].empty() ? 0.3f : 1.0f;
    // Centres the word on x: three letters at pitch 110 stand at x - 110, x and x + 110.
    gfx.text(x - pitch * static_cast<float>(n) / 2 + pitch / 2 + pitch * static_cast<float>(k), y,
             exercise_text_ar[at], glyph);
  }
}
