#include "exercises/items/pismenko_cteni.h"

#include <algorithm>

#include "core/letter_events.h"
#include "language/letters.h"
#include "language/sound_system.h"

using namespace engine;

void pismenko_cteni::on_create() {
  // Starts below zero: unseen for its first 10 frames, then 20 frames of fade.
  alpha = -0.5f;
}

bool pismenko_cteni::is_digraph(const std::string& text) { return text == "ch" || text == "Ch" || text == "CH"; }

bool pismenko_cteni::blocked() const {
  return std::find(blocked_chars.begin(), blocked_chars.end(), exercise_text) != blocked_chars.end();
}

void pismenko_cteni::measure_once() {
  if (measured_) return;
  measured_ = true;
  if (exercise_font < 0) exercise_font = engine().assets().font("letter");
  box_w_ = engine().text_width(exercise_font, exercise_text);
  box_h_ = engine().line_height(exercise_font);
  // The touch area is the text box; a digraph's glyphs stand ch_jump apart around the
  // box's centre and may reach past it, so its area takes in both of them.
  float left = 0, right = box_w_;
  if (is_digraph(exercise_text)) {
    float first = engine().text_width(exercise_font, exercise_text.substr(0, 1));
    float second = engine().text_width(exercise_font, exercise_text.substr(1, 1));
    left = std::min(left, glyph_centre(0) - x - first / 2);
    right = std::max(right, glyph_centre(1) - x + second / 2);
  }
  shape = Shape::rect(left, 0, right, box_h_);
}

float pismenko_cteni::glyph_centre(int which) const {
  float centre = x + box_w_ / 2;
  return which == 0 ? centre - ch_jump / 2 + 5 : centre + ch_jump / 2 + 5;
}

void pismenko_cteni::on_update() {
  measure_once();
  if (fade_state == 0) {
    if (alpha < 1) alpha = std::min(1.0f, alpha + fade_step);
  } else if (alpha > 0) {
    alpha = std::max(0.0f, alpha - fade_step);
  }
}

// A tile created during an update is drawn in that same frame: measured before then.
void pismenko_cteni::on_late_update() { measure_once(); }

void pismenko_cteni::on_press() {
  if (!lock) click_enable = true;
}

void pismenko_cteni::on_release() {
  // A locked tile stays quiet even for a press that began before the lock.
  if (lock || !click_enable || !sound_enable || blocked()) return;
  Engine& e = engine();
  SoundId clip = speak_sound ? synth_hlaska(e, exercise_text) : synth_alphabet(e, exercise_text);
  if (clip >= 0) {
    record_met(exercise_text);
    silence_speech(e);
    e.audio().stop_all();
    e.audio().play(clip, speak_priority);
  }
  sound_enable = false;
  set_timer(timer_rest, rest_frames);
}

// After the tile's own release: a press that ends elsewhere is spent.
void pismenko_cteni::on_release_anywhere() { click_enable = false; }

void pismenko_cteni::on_timer(int timer) {
  if (timer == timer_rest) sound_enable = true;
}

void pismenko_cteni::on_draw() {
  // Steps of 0.05 from -0.5 do not land on zero exactly: unseen is below a hundredth.
  if (!measured_ || alpha < 0.01f) return;
  TextStyle style;
  style.font = exercise_font;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = sound_enable ? c_black : rgb(0xFF00FF);
  style.alpha = std::min(1.0f, alpha);
  Gfx& gfx = engine().gfx();
  float cy = y + box_h_ / 2;
  if (is_digraph(exercise_text)) {
    gfx.text(glyph_centre(0), cy, exercise_text.substr(0, 1), style);
    gfx.text(glyph_centre(1), cy, exercise_text.substr(1, 1), style);
  } else {
    gfx.text(x + box_w_ / 2, cy, exercise_text, style);
  }
}
