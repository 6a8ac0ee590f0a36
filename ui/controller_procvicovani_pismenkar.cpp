/*
 * Lays out a tile for each letter and decides whether the chosen letters are enough for an
 * exercise. The layout depends on whether the selected exercise uses marked letters. One timer
 * checks the letters for words, another for letter exercises; a pass goes through accept() to
 * timer_leave and back to the settings, while a failure stays here and lets on_draw show the
 * error.
 */
#include "ui/controller_procvicovani_pismenkar.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "language/czech_alphabet.h"
#include "language/speller.h"
#include "ui/button_menu_check_letter.h"
#include "ui/button_zpet.h"
#include "ui/letter_sets.h"
#include "ui/pismenkar_pismenko.h"

using namespace engine;

void controller_procvicovani_pismenkar::on_create() {
  log_line("Controller: procvicovani_pismenka");
  global_state& g = global();
  // Copied before a tile can change the sets: button_zpet puts these copies back when the picker
  // is cancelled.
  g.letters_excluded_temp = g.letters_excluded;
  g.letters_excluded_nw_temp = g.letters_excluded_nw;
  g.letters_excluded_nw_hacky_temp = g.letters_excluded_nw_hacky;
  if (marked_letters_on(selected_exercise())) lay_all_letters();
  else lay_base_letters();
  engine().create<button_menu_check_letter>(g.display_width / 2, g.display_height / 2 + 400, 0);
  engine().create<button_zpet>(g.display_width / 2 - 600, g.display_height / 2 + 400, 0);
}

void controller_procvicovani_pismenkar::lay_base_letters() {
  const global_state& g = global();
  const std::string& set = edited_letter_set();
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Nine tiles at a pitch of 160 span 8 * 160 = 1280, so their row starts at -640; eight span 1120
  // and start at -560.
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    // Three centred rows: A..I, J..Q, R..Z.
    float x0 = i < 9 ? -640 : i < 17 ? -560 : -640;
    std::size_t in_row = i < 9 ? i : i < 17 ? i - 9 : i - 17;
    float y = i < 9 ? 350 : i < 17 ? 530 : 710;
    auto* tile = engine().create<pismenkar_pismenko>(g.display_width / 2 + x0 + 160 * static_cast<float>(in_row), y, 0);
    tile->letter_text = std::string(1, alphabet[i]);
    // The set holds excluded letters, so a letter missing from it is active.
    tile->letter_active = set.find(alphabet[i]) == std::string::npos;
  }
}

void controller_procvicovani_pismenkar::lay_all_letters() {
  // The 42 letters in alphabet order, a, á, b, c, č, …: four centred rows of 11, 11, 10
  // and 10, a little closer than the 26.
  const global_state& g = global();
  const std::string& set = edited_letter_set();
  const auto& all = czech_alphabet();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Index 21 is row 1, place 10; index 22 is row 2, place 0; index 41 is row 3, place 9.
    std::size_t row = i < 22 ? i / 11 : 2 + (i - 22) / 10;
    std::size_t in_row = i < 22 ? i % 11 : (i - 22) % 10;
    std::size_t row_length = row < 2 ? 11 : 10;
    // Eleven tiles run from -5 to +5 pitches around the middle, ten from -4.5 to +4.5.
    float x = g.display_width / 2 + marked_pitch * (static_cast<float>(in_row) - static_cast<float>(row_length - 1) / 2);
    auto* tile = engine().create<pismenkar_pismenko>(x, 290 + marked_pitch * static_cast<float>(row), 0);
    tile->letter_text = std::string(all[i].capital);
    tile->letter_marked = is_marked_letter(all[i].capital);
    // Marked letters are looked up through marked_letter_excluded, the others in the edited set.
    tile->letter_active = tile->letter_marked ? !marked_letter_excluded(all[i].capital)
                                              : set.find(all[i].capital) == std::string::npos;
  }
}

void controller_procvicovani_pismenkar::accept() {
  picker_accepted = true;
  start_fade(engine());
  // Leaving waits 50 frames so that the fade can run first.
  set_timer(timer_leave, 50);
}

void controller_procvicovani_pismenkar::on_timer(int timer) {
  global_state& g = global();
  switch (timer) {
    case timer_check_words:
      exercise_possible = check_poscomb(g, true, "", false);
      if (exercise_possible) {
        // The diacritics option is blocked exactly when the accepted set leaves fewer than
        // five words without accents; a refused set changes nothing.
        g.letters_dia_block = !g.letters_excluded.empty() && !check_poscomb(g, true, "", true);
        // Excluding nothing is the same as using all letters, so the option is ticked again.
        if (g.letters_excluded.empty()) g.param_vp = 1;
        accept();
      }
      break;
    case timer_check_letters:
      exercise_name_error = "Vyberte prosím více písmen";
      // Both branches ask for three letters: with 26 letters, 23 excluded leave 3 and pass, 24
      // leave 2 and fail.
      exercise_possible = marked_letters_on(selected_exercise())
                              ? letter_pool(true, letter_set_kind::letters, false).size() >= 3
                              : g.letters_excluded_nw.size() < 24;
      if (exercise_possible) {
        // Excluded marked letters keep the option unticked only when the exercise uses them.
        if (g.letters_excluded_nw.empty() && (!marked_letters_on(selected_exercise()) || g.letters_excluded_nw_hacky.empty()))
          g.param_vp_nv = 1;
        accept();
      }
      break;
    case timer_leave:
      log_line("EXCLUDE: " + g.letters_excluded);
      log_line("EXCLUDE NV: " + g.letters_excluded_nw);
      if (marked_letters_on(selected_exercise())) log_line("EXCLUDE NV HACKY: " + g.letters_excluded_nw_hacky);
      engine().goto_screen("procvicovani_nastaveni");
      break;
    default:
      break;
  }
}

void controller_procvicovani_pismenkar::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  draw_title(engine(), g.display_width / 2, 100, exercise_name);
  // The error appears only after a failed check.
  if (exercise_possible) return;
  TextStyle error;
  error.font = engine().assets().font("H2");
  error.halign = HAlign::center;
  error.valign = VAlign::middle;
  error.colour = rgb(0xFF0000);
  gfx.text(g.display_width / 2, 190, exercise_name_error, error);
  // A half-transparent black copy, one pixel off, darkens the red text.
  error.colour = c_black;
  error.alpha = 0.5f;
  gfx.text(g.display_width / 2 + 1, 191, exercise_name_error, error);
}
