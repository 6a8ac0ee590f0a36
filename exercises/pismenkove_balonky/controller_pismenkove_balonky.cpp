#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"

#include "core/global_state.h"
#include "exercises/exercise_items.h"
#include "exercises/items/usp_interactiver_b.h"
#include "language/content_tables.h"
#include "language/letters.h"

using namespace engine;

void draw_letter_illustration(Engine& e, int letter_index, float x, float y, float scale) {
  if (letter_index < 0 || letter_index > 25) return;
  Gfx& gfx = e.gfx();
  gfx.sprite(e.assets().sprite("spr_letters"), letter_index, x - 110 * scale, y, SpriteStyle{scale, scale});
  const picture_word& w = tables().picture_words[static_cast<std::size_t>(letter_index)][0];
  gfx.sprite(w.picture, 0, x + 150 * scale, y + 10 * scale, SpriteStyle{0.9f * scale, 0.9f * scale});
}

void controller_pismenkove_balonky::on_create() {
  global_state& g = global();
  Engine& e = engine();
  std::string letter;
  do {
    letter = g.param_vp_nv == 1 ? syntetizator_char_rev(e.random().range(0, 25)) : check_letter(e, g.letters_excluded_nw);
  } while (letter == g.exercise_last_exer);
  g.exercise_last_exer = letter;
  exercise_text = letter;
  sprite_sub = syntetizator_char(letter);
  exercise_text_special = "Hledej písmenko";
  exercise_text_special_2 = letter;
  exercise_interactive = true;
  set_timer(timer_launch, 1);
}

void controller_pismenkove_balonky::on_timer(int timer) {
  if (timer == timer_launch && exercise_interactive && !result_panel_shown(engine())) {
    set_timer(timer_launch, launch_every);
    launch();
  }
}

void controller_pismenkove_balonky::launch() { launch_letter_balloon(engine(), exercise_text); }

void controller_pismenkove_balonky::on_draw() {
  if (result_panel_shown(engine())) return;
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  TextStyle caption;
  caption.font = engine().assets().font("H2");
  caption.halign = HAlign::center;
  caption.valign = VAlign::middle;
  caption.colour = c_black;
  gfx.text(g.display_width / 2 - 550, g.display_height / 2 - 150, exercise_text_special, caption);
  caption.font = engine().assets().font("H0");
  gfx.text(g.display_width / 2 - 200, g.display_height / 2 - 165, exercise_text_special_2, caption);
  draw_letter_illustration(engine(), sprite_sub, g.display_width / 2 - 500, g.display_height / 2 + 200);
}
