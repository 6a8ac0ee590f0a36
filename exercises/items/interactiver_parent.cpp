/*
 * Turns a press followed by a release on the item into one answer. The press arms int_activate,
 * the release checks it and locks the item, and on_release_anywhere then disarms it. The answer
 * places the feedback animation and plays a sound, and a right one also calls signal_right(),
 * which the derived class supplies. Drawing puts the main letter at the centre and the optional
 * texts to its right.
 */
#include "exercises/items/interactiver_parent.h"

#include <algorithm>

#include "core/shared_ops.h"
#include "exercises/items/feedback.h"
#include "language/czech_alphabet.h"

using namespace engine;

void interactiver_parent::on_create() {
  if (depth == 0) depth = -1;
  // A negative id means no font was chosen; one set before creation stays.
  if (int_text_main_font < 0) int_text_main_font = engine().assets().font("H0");
}

void interactiver_parent::on_press() { int_activate = true; }

void interactiver_parent::on_release() {
  if (int_lock || !int_interactive || !int_activate) return;
  // Locked before anything else happens, so a later release gives no second answer while the lock
  // stands.
  int_lock = true;
  place_feedback(engine(), int_true, x, y + feedback_offset_y(), feedback_scale(), feedback_);
  if (int_true) {
    signal_right();
    sound(engine(), "true");
  } else {
    sound(engine(), "false");
  }
}

// After the item's own release: the press is spent either way.
void interactiver_parent::on_release_anywhere() { int_activate = false; }

// The animation is a separate instance, so it has to be removed along with its item.
void interactiver_parent::on_destroy() {
  if (Instance* f = engine().find(feedback_)) f->destroy();
}

void interactiver_parent::on_draw() {
  Gfx& gfx = engine().gfx();
  if (int_graphic) draw_self();
  TextStyle text;
  text.valign = VAlign::middle;
  text.colour = c_black;
  if (!int_text_main.empty()) {
    TextStyle main = text;
    main.font = int_text_main_font;
    main.halign = HAlign::center;
    main.scale_x = main.scale_y = int_text_scale * one_letter_room_scale(int_text_main);
    gfx.text(x, y, int_text_main, main);
  }
  float word_x = x + word_offset();
  if (!int_text_pre.empty()) {
    text.font = engine().assets().font("H0");
    gfx.text(x + 150, y - 10, int_text_pre, text);
    // A wide letter (W, M) pushes its word along: "W jako ..." never runs together.
    word_x = std::max(word_x, x + 150 + engine().text_width(text.font, int_text_pre) + 28);
  }
  if (!int_text.empty()) {
    text.font = engine().assets().font("H2");
    gfx.text(word_x, y, int_text, text);
  }
}
