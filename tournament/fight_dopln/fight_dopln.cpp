/*
 * Runs one word of the game from its choice to its replacement. Creation picks a word, cuts out
 * one letter and makes five draggable letters that know this object's id. A dropped letter writes
 * its text and id back here and arms timer_check; check_drop judges it, and a right one arms
 * timer_next_word, which hands over to a fresh object. The characters are kept twice, whole in
 * exercise_text_ar_bk and gapped in exercise_text_ar, so completing the word is a copy back.
 */
#include "tournament/fight_dopln/fight_dopln.h"

#include <algorithm>

#include "core/global_state.h"
#include "core/letter_events.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "exercises/items/fresh_pick.h"
#include "language/content_tables.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "tournament/fight_dopln/pismenko_fg.h"
#include "exercises/items/task_prompt.h"

using namespace engine;

// Without spaces, five characters give 2 and 3 and four give 2; three give nothing in the loop and
// fall back to 2.
std::vector<int> dopln_gap_candidates(const std::vector<std::string>& chars) {
  int n = static_cast<int>(chars.size());
  std::vector<int> positions;
  // The first letter and the last two stay, so the word is still recognised.
  for (int p = 2; p <= n - 2; ++p)
    if (chars[static_cast<std::size_t>(p - 1)] != " ") positions.push_back(p);
  // Three letters leave no such place: the middle one is the gap.
  if (positions.empty() && n >= 2 && chars[1] != " ") positions.push_back(2);
  // Position 1 is the last resort, for a single character for instance, so only an empty word
  // returns an empty list.
  if (positions.empty() && n >= 1) positions.push_back(1);
  return positions;
}

namespace {

// The picture word of a random letter, one of its two (Q has one) with even chance;
// never the word of the task before.
const picture_word* draw_word(Engine& e) {
  const auto& rows = tables().picture_words;
  const picture_word* chosen = nullptr;
  // The picker compares plain strings, but the caller needs the picture too, so the lambda leaves
  // the drawn entry in chosen. It clears chosen first, so an empty row cannot leave an earlier
  // draw's pointer behind.
  fresh_pick([&]() -> std::string {
    const auto& row = rows[static_cast<std::size_t>(e.random().range(0, 25))];
    chosen = nullptr;
    if (row.empty()) return std::string();
    chosen = &row[static_cast<std::size_t>(e.random().range(0, static_cast<int>(row.size()) - 1))];
    return chosen->word;
  });
  if (chosen && !chosen->word.empty()) return chosen;
  for (const auto& row : rows)  // a table that did not load in full: any word it has
    for (const picture_word& word : row)
      if (!word.word.empty()) return &word;
  // Null means that the table holds no usable word at all; on_create then stops before making any
  // letters.
  return nullptr;
}

std::string joined(const std::vector<std::string>& chars) {
  std::string text;
  for (const std::string& c : chars) text.append(c.data(), c.size());
  return text;
}

}  // namespace

void fight_dopln::on_create() {
  Engine& e = engine();
  global_state& g = global();
  x = g.display_width / 2;
  y = g.display_height / 2;
  g.fails_safe_trigger = false;
  g.fails_safe_trigger_counter = 0;
  const picture_word* word = draw_word(e);
  if (!word) {
    log_line("Doplnovani: no picture word to show");
    return;
  }
  exercise_picture = word->picture;
  exercise_text = czech_upper(word->word);
  exercise_text_ar_bk = string_to_array(exercise_text);
  std::vector<int> gaps = dopln_gap_candidates(exercise_text_ar_bk);
  if (gaps.empty()) return;
  // Candidates count from 1 and the vector from 0, so candidate 3 becomes index 2. The lower bound
  // of 1 keeps the subtraction from wrapping round in the unsigned index.
  std::size_t gap = static_cast<std::size_t>(std::max(1, gaps[static_cast<std::size_t>(e.random().range(0, static_cast<int>(gaps.size()) - 1))]) - 1);
  exercise_replace = exercise_text_ar_bk.at(gap);
  exercise_text_ar = exercise_text_ar_bk;
  exercise_text_ar.at(gap) = std::string(1, '_');
  exercise_text = joined(exercise_text_ar);
  const float cx = global().display_width / 2;
  prompt_task(e, "dopln_spravne_pismenko", "", cx - 420, 250, cx + 420, 335);

  // The answer goes in first, so it is sure to be among the five; the others are redrawn until
  // they differ from all chosen so far. The answer may lie outside the 26 letters drawn here, as Č
  // would.
  exe_select = {exercise_replace};
  while (exe_select.size() < 5) {
    std::string letter = syntetizator_char_rev(e.random().range(0, 25));
    if (std::find(exe_select.begin(), exe_select.end(), letter) == exe_select.end()) exe_select.push_back(letter);
  }
  // Without the shuffle the answer would always be the leftmost letter.
  e.random().shuffle(exe_select);
  for (std::size_t k = 0; k < exe_select.size(); ++k) {
    auto* letter = e.create<pismenko_fg>(x - 410 + 200 * static_cast<float>(k), y + 430, pismenko_fg::depth_resting);
    letter->exercise_text = exe_select[k];
    // The letter finds its game again through this id when it is dropped.
    letter->commander = id();
  }
}

void fight_dopln::on_timer(int timer) {
  if (timer == timer_check) check_drop();
  else if (timer == timer_next_word) next_word();
}

void fight_dopln::check_drop() {
  Engine& e = engine();
  // The check runs from a timer after the release, so the letter is looked up by id instead of
  // being held by pointer; if it is gone, nothing is judged or reported.
  auto* dropped = dynamic_cast<pismenko_fg*>(e.find(exercise_dropped));
  if (!dropped) return;
  if (!round_takes_results(e)) {
    dropped->go_home();
    return;
  }
  record_answer(exercise_replace, exercise_text_ext, exercise_text_ext == exercise_replace);
  if (exercise_text_ext == exercise_replace) {
    // Every letter is locked before the report, so none can be picked up while the completed word
    // is showing.
    for (auto* letter : e.each<pismenko_fg>()) letter->lock = true;
    report_to_match(e, 1);
    exercise_text_ar = exercise_text_ar_bk;
    sound(e, "true");
    dropped->destroy();
    set_timer(timer_next_word, next_word_after);
    return;
  }
  report_to_match(e, 2);
  sound(e, "false");
  dropped->drc = 1;
  // The letter stays unlocked and keeps its red, so the child can try again while the round takes
  // results.
  dropped->go_home();
}

void fight_dopln::next_word() {
  Engine& e = engine();
  // Letters go first, even when the round is over; in that case this object stays and keeps
  // showing the completed word.
  e.destroy_all<pismenko_fg>();
  // After the round's third result the round ends instead: no word follows.
  if (!round_takes_results(e)) return;
  e.create<fight_dopln>(x, y, depth);
  destroy();
}

void fight_dopln::on_draw() {
  Engine& e = engine();
  Gfx& gfx = e.gfx();
  const global_state& g = global();
  float cx = g.display_width / 2, cy = g.display_height / 2;
  TextStyle style;
  style.halign = HAlign::center;
  style.valign = VAlign::top;
  style.font = e.assets().font("H3");
  gfx.text(cx, 265, "Doplň správné písmenko", style);
  gfx.sprite(e.assets().sprite("spr_meadow_2"), 0, cx, g.display_height - 300, SpriteStyle{-1.6f, 1});
  gfx.round_rect(cx - 650, cy - 150, 1300, 700, 35, c_white, 0.9f);
  style.font = e.assets().font("H0");
  style.valign = VAlign::middle;
  // Characters sit 110 apart and the row is centred on cx: three of them land at cx - 110, cx and
  // cx + 110.
  float n = static_cast<float>(exercise_text_ar.size());
  for (std::size_t k = 0; k < exercise_text_ar.size(); ++k)
    gfx.text(cx - n * 110 / 2 + 55 + 110 * static_cast<float>(k), cy, exercise_text_ar[k], style);
  gfx.sprite(exercise_picture, 0, cx, cy + 210);
}
