/*
 * Runs a story from its first page to the end screen in steps linked by timers. on_create loads
 * the pages and asks for a layout; lay_out turns the current page into letter tiles and line tabs.
 * A page request starts a fade, after which finish_turn removes the old tiles, moves pohadka_cast
 * and asks for the next layout. A request past the last page leads through begin_end to
 * show_end_screen instead. The flags layout_pending_, turning_, ending_ and playroom_win keep
 * these steps from overlapping, so a new step must check and set them too.
 */
#include "stories/controller_procvicovani_ctenar.h"

#include <algorithm>

#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "achievements/achiev_table.h"
#include "core/save_file.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "exercises/items/pismenko_cteni.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "stories/button_pohadka_dalsi.h"
#include "stories/button_pohadka_predchozi.h"
#include "stories/liner.h"
#include "stories/pohadka.h"
#include "stories/story_catalogue.h"
#include "ui/button_restart.h"
#include "ui/button_zpet.h"

using namespace engine;

void controller_procvicovani_ctenar::on_create() {
  log_line("Controller: procvicovani_ctenar");
  Engine& e = engine();
  request_music_fade_out(e);
  silence_speech(e);
  global_state& g = global();
  exercise_name = g.exercise_select_name;
  playroom_win = false;
  story_font_ = e.assets().font("story");
  cover_ = g.exercise_select_sprite;
  e.create<button_zpet>(240, 80, 0)->button_text = "Ukončit";
  e.create<button_pohadka_dalsi>(g.display_width - 240, 100, 0);
  e.create<button_pohadka_predchozi>(g.display_width - 800, 100, 0);
  pohadka_cast = 0;
  // The selection id is the story's number plus 100, so 103 loads story 3. The leading :: is
  // needed because the member of the same name hides the function.
  pohadka = ::pohadka(e.assets(), g.exercise_select_id - 100);
  layout_pending_ = true;
  set_timer(timer_layout, 1);
}

float controller_procvicovani_ctenar::origin_x() const { return global().display_width / 2 - 860; }
float controller_procvicovani_ctenar::origin_y() const { return global().display_height / 2 - 250; }

// The size is cast to int before the subtraction: for an empty story it gives -1, which page 0 has
// passed, where an unsigned 0 - 1 would wrap to a huge number.
bool controller_procvicovani_ctenar::on_last_page() const {
  // A story that could not be read has no pages: its only page button ends it.
  return pohadka_cast >= static_cast<int>(pohadka.size()) - 1;
}

void controller_procvicovani_ctenar::on_timer(int timer) {
  switch (timer) {
    case timer_layout: lay_out(); break;
    case timer_turn: finish_turn(); break;
    case timer_end: begin_end(); break;
    case timer_end_screen: show_end_screen(); break;
    default: break;
  }
}

// Adds up the page's unscaled line drops and compares them with the room there is. The first star
// of a pair counts 50 and the second 100, as in lay_out; the two must stay in step or the last
// line lands elsewhere than reckoned.
float controller_procvicovani_ctenar::fit_scale(const std::vector<std::string>& chars) const {
  float drop = 0;
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (chars[i] == "*") drop += i + 1 < chars.size() && chars[i + 1] == "*" ? paragraph_extra : line_step;
  // A page of a single line needs no shrinking, and a drop of 0 must not reach the division.
  if (drop <= 0) return 1;
  // The last line's underline (89 below its top, 7 of dot beyond) and its letters stay
  // clear of the canvas's bottom.
  float below_last = std::max(engine().line_height(story_font_), marker_drop + 44 + 7);
  float room = global().display_height - 20 - origin_y() - below_last;
  // On a canvas 1080 high with below_last 96, room is 1080 - 20 - 290 - 96 = 674; eight single
  // breaks drop 800, so the scale is 0.84. The upper bound of 1 keeps short pages from being
  // stretched.
  return std::clamp(room / drop, 0.0f, 1.0f);
}

void controller_procvicovani_ctenar::lay_out() {
  layout_pending_ = false;
  if (playroom_win || ending_) return;
  Engine& e = engine();
  pohadka_length = static_cast<int>(pohadka.size());
  // An empty story stops here without tiles or tabs. layout_pending_ is already cleared, so the
  // next button can still end the story.
  if (pohadka_cast < 0 || pohadka_cast >= pohadka_length) return;
  std::vector<std::string> chars = string_to_array(pohadka[std::size_t(pohadka_cast)]);
  page_scale_ = fit_scale(chars);
  bool capitals = global().param_only_big_letters == 1;
  float x0 = origin_x(), y0 = origin_y(), marker_x = global().display_width / 2 - 900;
  float pen_x = 0, pen_y = 0;
  // The first line has no star before it, so its tab is made here; the others come with their line
  // breaks.
  e.create<liner>(marker_x, y0 + marker_drop, depth_markers);
  bool after_opening = false;  // the tile before leans on this one: no letter gap
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::string& c = chars[i];
    bool followed_by_marker = i + 1 < chars.size() && chars[i + 1] == "*";
    // Only the extra 50 is added here. The loop then meets the second star, which adds the usual
    // 100 and makes the tab, so a pair drops 150 and yields one tab. The scale shrinks these drops
    // only, not the letters or their widths.
    if (c == "*" && followed_by_marker) {
      pen_x = 0;
      pen_y += paragraph_extra * page_scale_;
      after_opening = false;
    } else if (c == "*") {
      pen_x = 0;
      pen_y += line_step * page_scale_;
      e.create<liner>(marker_x, y0 + pen_y + marker_drop, depth_markers);
      after_opening = false;
    } else if (c == " ") {
      // The last tile has already left its gap of 6, so two words stand 42 apart.
      pen_x += space_advance;
      after_opening = false;
    } else {
      // The pen stands a letter gap after the last tile; punctuation takes most of it back.
      if (pen_x > 0 && (leans_back(c) || after_opening)) pen_x -= letter_gap - snug_gap;
      auto* tile = e.create<pismenko_cteni>(x0 + pen_x, y0 + pen_y, depth_letters);
      tile->exercise_font = story_font_;
      if (s2v(c) == "C" && i + 1 < chars.size() && s2v(chars[i + 1]) == "H") {
        // One tile for the digraph; without capitals only, it keeps the story's own case,
        // so a sentence that begins with "Ch" keeps its capital.
        tile->exercise_text = capitals ? "CH" : c + chars[i + 1];
        // Its two glyphs stand as they would in a word: half of each apart.
        tile->ch_jump = (e.text_width(story_font_, tile->exercise_text.substr(0, 1)) +
                         e.text_width(story_font_, tile->exercise_text.substr(1, 1))) / 2;
        // The second letter is already in this tile and must not get one of its own.
        ++i;
      } else {
        tile->exercise_text = capitals ? s2v(c) : c;
      }
      pen_x += e.text_width(story_font_, tile->exercise_text) + letter_gap;
      // Kept for the next tile: after an opening mark the pen goes back 6 - 2 = 4, which leaves a
      // gap of 2.
      after_opening = leans_forward(c);
    }
  }
}

// Compares whole strings, not single chars, because marks such as the ellipsis take several bytes
// in UTF-8.
bool controller_procvicovani_ctenar::leans_back(const std::string& c) {
  static const char* marks[] = {".", ",", "!", "?", ":", ";", "“", ")", "…", "»"};
  return std::find(std::begin(marks), std::end(marks), c) != std::end(marks);
}

bool controller_procvicovani_ctenar::leans_forward(const std::string& c) {
  return c == "„" || c == "(" || c == "«";
}

void controller_procvicovani_ctenar::next_page() {
  if (ending_ || playroom_win || turning_ || layout_pending_) return;
  if (on_last_page()) {
    // Set at once, so that no other page request gets through before the timer brings begin_end.
    ending_ = true;
    for (auto* b : engine().each<button_pohadka>()) b->button_lock = true;
    set_timer(timer_end, 1);
    return;
  }
  begin_turn(1);
}

void controller_procvicovani_ctenar::previous_page() {
  if (ending_ || playroom_win || turning_ || layout_pending_ || pohadka_cast <= 0) return;
  begin_turn(-1);
}

// Starts the fade only: pohadka_cast stays on the old page until finish_turn, which applies
// turn_step_. The button that asked keeps its opacity while the other dims to half.
void controller_procvicovani_ctenar::begin_turn(int step) {
  Engine& e = engine();
  turning_ = true;
  turn_step_ = step;
  for (auto* tile : e.each<pismenko_cteni>()) tile->fade_state = 1;
  auto* next = e.first<button_pohadka_dalsi>();
  auto* previous = e.first<button_pohadka_predchozi>();
  // The cast gives both branches a common type; pointers to two sibling classes have none.
  button_pohadka* own = step > 0 ? static_cast<button_pohadka*>(next) : previous;
  button_pohadka* other = step > 0 ? static_cast<button_pohadka*>(previous) : next;
  if (own) own->button_lock = true;
  if (other) {
    other->button_lock = true;
    other->alpha = 0.5f;
  }
  // finish_turn destroys only the tiles, so the tabs must remove themselves. From 0.5 down to -1
  // at 0.05 an update takes about 30 updates, which fits in the 50 frames of the turn.
  for (auto* marker : e.each<liner>()) marker->fade_out();
  set_timer(timer_turn, turn_frames);
}

void controller_procvicovani_ctenar::finish_turn() {
  Engine& e = engine();
  turning_ = false;
  if (ending_ || playroom_win) return;
  e.destroy_all<pismenko_cteni>();
  // The inner max keeps the upper bound from falling below 0, since clamp requires its bounds in
  // order.
  pohadka_cast = std::clamp(pohadka_cast + turn_step_, 0, std::max(0, pohadka_length - 1));
  layout_pending_ = true;
  // The buttons are unlocked below before the new page is laid out; until then layout_pending_
  // turns their requests away.
  set_timer(timer_layout, 1);
  for (auto* b : e.each<button_pohadka>()) {
    b->button_lock = false;
    b->alpha = 1;
  }
}

void controller_procvicovani_ctenar::begin_end() {
  Engine& e = engine();
  // Nothing of the page speaks from here on: no clip goes on, no tile answers.
  silence_speech(e);
  e.audio().stop_all();
  for (auto* tile : e.each<pismenko_cteni>()) tile->lock = true;
  e.audio().play("star", 20);
  if (auto* main = e.first<controller_MAIN>()) main->effect_fader_value = 0;
  start_fade(e);
  set_timer(timer_end_screen, end_frames);
}

void controller_procvicovani_ctenar::show_end_screen() {
  Engine& e = engine();
  global_state& g = global();
  // From here on_draw shows the end title, and lay_out and finish_turn return early should their
  // timers still fire.
  playroom_win = true;
  set_timer(timer_turn, 0);
  set_timer(timer_layout, 0);
  // The old leave button has to go before its replacement is created below, or this call would
  // remove both.
  e.destroy_all<button_zpet>();
  e.destroy_all<button_pohadka>();
  e.destroy_all<liner>();
  e.destroy_all<pismenko_cteni>();
  e.create<button_restart>(g.display_width / 2, g.display_height / 2, 0);
  e.create<button_zpet>(g.display_width / 2, g.display_height / 2 + 360, 0)->button_text = "UKONČIT";
  earn_story_achievement();
}

void controller_procvicovani_ctenar::earn_story_achievement() {
  achiev_push(engine(), story_achievement.index);  // flagged and saved at once when new
  save(engine());                            // the end of a story saves in any case
}

void controller_procvicovani_ctenar::on_draw() {
  const global_state& g = global();
  if (!playroom_win) {
    draw_page();
    return;
  }
  draw_title(engine(), g.display_width / 2, 80, "KONEC POHÁDKY");
  TextStyle title;
  title.font = engine().assets().font("H2");
  title.halign = HAlign::center;
  title.valign = VAlign::middle;
  title.colour = c_black;
  engine().gfx().text(g.display_width / 2, 180, exercise_name, title);
}

// Paints from back to front: the sheets beneath, the white page, the fold and the faint cover. A
// change of order would hide one behind another.
void controller_procvicovani_ctenar::draw_page() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  float cx = g.display_width / 2, cy = g.display_height / 2, w = g.display_width, h = g.display_height;
  // Eight half-opaque sheets, each 5 further left and 2 lower than the last, from cx - 912 to cx -
  // 947, look like the edges of a stack of pages.
  for (int i = 0; i < 8; ++i) {
    float left = cx - 912 - 5.0f * i, top = cy - 302 + 2.0f * i;
    gfx.round_rect(left, top, w - left, h - top, 15, rgb(0xC0C0C0), 0.5f);
  }
  gfx.round_rect(cx - 910, cy - 300, w - (cx - 910), h - (cy - 300), 15, c_white);
  float fold_top = cy - 300, fold_h = h - fold_top;
  // Two strips 100 wide meet at cx + 900, white to grey and back to white, to shade the fold
  // without a hard edge.
  gfx.gradient_h(cx + 800, fold_top, 100, fold_h, c_white, rgb(0xC0C0C0), 0.5f);
  gfx.gradient_h(cx + 900, fold_top, 100, fold_h, rgb(0xC0C0C0), c_white, 0.5f);
  gfx.sprite(cover_, 0, cx + 650, h - 240, SpriteStyle{1, 1, 0, c_white, 0.2f});
  // The page stays while its letters come and go: drawn once, then copied.
  gfx.backdrop();
}
