/*
 * Runs a letter tournament match, from the countdown through three rounds of three slots to the
 * final star screen. The star row in global state carries the match across screen restarts: 0 is
 * an empty slot, 1 a star and 2 a miss. on_create reads that row to choose between a countdown and
 * the final, and from there each timer handler arms the next. Pieces report results, which wait in
 * a queue until a timer writes them into the row. playroom_win decides which of the two pictures
 * is drawn.
 */
#include "tournament/controller_fighter_fight.h"

#include <cmath>

#include "core/controller_MAIN.h"
#include "achievements/achiev_table.h"
#include "core/global_state.h"
#include "core/sound_switch.h"
#include "core/save_file.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "exercises/items/button_zopakovat.h"
#include "exercises/items/task_prompt.h"
#include "language/sound_system.h"
#include "tournament/fight_piece.h"
#include "tournament/fighter_progress.h"
#include "tournament/tournament_rounds.h"
#include "ui/button_zpet.h"

using namespace engine;

namespace {

// The one way this match earns an achievement: flagged and saved at once, toasted later.
void earn_achievement(engine::Engine& e, const achievement_fact& fact) { achiev_push(e, fact.index); }

// Returns a reference, so callers write the saved row through it. The index is unchecked and
// relies on on_create having sized the row.
int& slot(int i) { return global().stars_f[static_cast<std::size_t>(i)]; }

// Slots fill strictly from the left, so the first zero is where the next result goes; -1 means the
// match is full.
int first_empty_slot() {
  for (int i = 0; i < match_slots; ++i)
    if (slot(i) == 0) return i;
  return -1;
}

// True between the press of a back button and the screen change, while the button still exists.
bool back_pending(const Engine& e) {
  for (auto* back : e.each<button_zpet>())
    if (back->button_select) return true;
  return false;
}

}  // namespace

// Stars stand 80 apart, with 100 more before slots 3 and 6 to set the rounds apart. Relative to
// the centre, slot 2 is at -300, slot 3 at -120 and slot 6 at 220.
Vec2 controller_fighter_fight::row_star(int i) {
  float x = global().display_width / 2 - 460 + 80 * static_cast<float>(i);
  if (i >= 3) x += 100;
  if (i >= 6) x += 100;
  return {x, 180};
}

// Spreads the stars over a half ellipse in steps of 22.5 degrees, left to right. k = 0 gives 180
// degrees, the left end at y 750; k = 4 the top at y 350; k = 8 the right end.
Vec2 controller_fighter_fight::arc_star(int k) {
  const global_state& g = global();
  double angle = (180.0 - 22.5 * k) * 3.14159265358979323846 / 180.0;
  return {g.display_width / 2 + 550 * static_cast<float>(std::cos(angle)), 750 - 400 * static_cast<float>(std::sin(angle))};
}

void controller_fighter_fight::on_create() {
  if (depth == 0) depth = -50;  // in front of the round's pieces, behind the buttons
  log_line("Controller: fighter_fight");
  Engine& e = engine();
  global_state& g = global();
  // A row of the wrong size is cleared whole, which starts the match from its first slot.
  if (g.stars_f.size() != stars_f_size) g.stars_f.assign(stars_f_size, 0);  // a row the match can always fill
  round_ = round_entry(g.exercise_select_id);
  // Whatever the selection says, the star row knows which round is due.
  const tournament_round& due = round_of_star_row(g.stars_f);
  if (!round_ || round_->id != due.id) {
    round_ = &due;
    g.exercise_select_id = due.id;
  }
  if (!e.exists<sound_system>()) e.create<sound_system>(0, 0, 0);
  silence_speech(e);
  star_ = e.assets().sprite("spr_fight_star");
  star_empty_ = e.assets().sprite("spr_star_empty");
  star_boy_ = e.assets().sprite("spr_star_boy");
  target_counter = countdown_from;
  star_donate = 1;
  final_stars_couner = final_stars_couner_bk = 0;
  final_stars_show.fill(0);
  stars_pitch = 0.3f;
  playroom_win = false;
  e.audio().play("waiting", 20);  // heard whatever the sound switch says
  // A filled last slot means all rounds are played. The counter goes to -1 so that draw_rounds
  // shows no countdown during the step before the final begins.
  if (slot(8) != 0) {
    target_counter = -1;
    set_timer(timer_final, 1);
  } else {
    set_timer(timer_countdown, countdown_step);
  }
}

void controller_fighter_fight::on_timer(int timer) {
  switch (timer) {
    case timer_countdown: countdown(); break;
    case timer_round_start: round_start(); break;
    case timer_result: result_step(); break;
    case timer_round_end: round_end(); break;
    case timer_next_round: next_round(); break;
    case timer_final: final_step(); break;
    case timer_reveal: reveal(); break;
    case timer_sparkle: sparkle(); break;
    default: break;
  }
}

void controller_fighter_fight::countdown() {
  --target_counter;
  if (target_counter == 0) {
    engine().audio().play("start", 20);
    engine().audio().stop("waiting");
    set_timer(timer_round_start, countdown_step);
  }
  // Zero also rearms the timer: START stays up for one more step, then the counter reaches -1, the
  // overlay goes and the countdown ends. The round start is armed with the same delay, so the two
  // coincide.
  if (target_counter >= 0) set_timer(timer_countdown, countdown_step);
}

void controller_fighter_fight::round_start() {
  Engine& e = engine();
  if (round_->make) round_->make(e, x, y, -10);
  e.create<button_zpet>(240, 80, 0)->button_text = "Ukončit";
  create_say_again(e);
  if (music_may_play()) e.audio().play("bt_music", 50, true);
}

// Queued reports count as filled because their slots are written only a step later. With two slots
// filled and one report waiting, 2 + 1 is not below 3, so a further report is refused and cannot
// spill into the next round.
bool controller_fighter_fight::takes_results() const {
  if (playroom_win || round_ending_ || round_->first_slot < 0) return false;
  if (back_pending(engine())) return false;  // the child is leaving: nothing more counts
  int filled = 0;
  for (int i = round_->first_slot; i < round_->first_slot + round_slots; ++i)
    if (slot(i) != 0) ++filled;
  return filled + static_cast<int>(pending_.size()) < round_slots;
}

void controller_fighter_fight::report(int result) {
  if (!takes_results()) return;
  // Anything but 1 becomes 2, since a stored 0 would read as an empty slot.
  star_donate = result == 1 ? 1 : 2;
  pending_.push_back(star_donate);
  set_timer(timer_result, 1);
}

void controller_fighter_fight::result_step() {
  Engine& e = engine();
  std::vector<int> reports;
  // Swapping empties the queue before the slots are written, so no report is counted both as
  // pending and as filled.
  reports.swap(pending_);
  for (int result : reports) {
    int i = first_empty_slot();
    if (i < 0) return;
    star_donate = result;
    slot(i) = result;
    // The last slot of each round. The pieces lock at once, while the round end waits so the child
    // can see the result.
    bool round_done = (i == 2 || i == 5 || i == 8);
    if (round_done) {
      lock_fight_pieces(e);  // the boats stop and lock, the letters lock
      for (auto* again : e.each<button_zopakovat>()) again->zopakovat_lock = true;
      set_timer(timer_round_end, round_end_after);
    }
    if (result == 1) {
      burst(row_star(i));
      e.audio().play("star", 20);  // heard whatever the sound switch says
    }
  }
}

void controller_fighter_fight::round_end() {
  Engine& e = engine();
  // The child's "Ukončit" wins: its fade is already running and its screen change due.
  if (back_pending(e)) return;
  round_ending_ = true;
  e.destroy_all<button_zpet>();
  e.destroy_all<button_zopakovat>();
  lock_fight_pieces(e);
  silence_speech(e);
  e.audio().play("nextr", 20);  // heard whatever the sound switch says
  if (auto* main = e.first<controller_MAIN>()) {
    main->effect_fader_value = -2;
    main->effect_fader_enable = true;
  }
  // The restart waits until the fade has had its frames.
  set_timer(timer_next_round, fade_frames);
}

void controller_fighter_fight::next_round() {
  Engine& e = engine();
  // Only a proposal: on_create compares it with the star row and replaces it if they disagree.
  global().exercise_select_id += 1;
  e.audio().stop("bt_music");
  remove_fight_pieces(e);
  e.restart_screen();
}

void controller_fighter_fight::final_step() {
  Engine& e = engine();
  global_state& g = global();
  // Switches drawing to the final picture and makes takes_results refuse from here on.
  playroom_win = true;
  remove_fight_pieces(e);
  e.destroy_all<button_zopakovat>();
  e.destroy_all<task_prompt>();  // nothing on the final screen says a round's task
  silence_speech(e);
  e.audio().stop("bt_music");
  e.audio().stop("waiting");
  int n = 0;
  for (int i = 0; i < match_slots; ++i)
    if (slot(i) == 1) ++n;
  if (fighter_progress_finish(g.fighter_progress, g.exercise_select_id_fight, n)) log_line("ARRAY next can be");
  log_line("Ziskano hvezdicek: " + std::to_string(n));
  final_stars_couner = final_stars_couner_bk = n;
  earn_achievement(engine(), achievement_first_tournament);
  // Read after fighter_progress_finish, so that what this match changed in the progress counts.
  if (g.fighter_progress[fighter_bonus_gate] > progress_locked) earn_achievement(engine(), achievement_all_medals);
  save(e);
  set_timer(timer_reveal, reveal_every);
}

// Lights one star per tick, then runs the closing part once. With 4 stars, four ticks play at
// pitches 0.3 to 0.6 and the fifth brings the bursts and the exit button; with none, the first
// tick does.
void controller_fighter_fight::reveal() {
  Engine& e = engine();
  if (final_stars_couner > 0) {
    for (int& shown : final_stars_show) {
      if (shown) continue;
      shown = 1;
      break;
    }
    e.audio().play("s_c", 20, false, 1, stars_pitch);  // heard whatever the sound switch says
    stars_pitch += 0.1f;
    --final_stars_couner;
    set_timer(timer_reveal, reveal_every);
    return;
  }
  for (int k = 0; k < match_slots; ++k)
    if (final_stars_show[static_cast<std::size_t>(k)]) burst(arc_star(k));
  const global_state& g = global();
  auto* done = e.create<button_zpet>(g.display_width / 2, g.display_height / 2 + 350, 0);
  done->button_text = "UKONČIT";
  done->alpha = 0.2f;
  done->set_timer(button_zpet::timer_fade_in, 2);
  sound(e, "winner");
  // final_stars_couner has been counted down to zero by now, so the total comes from its copy.
  if (final_stars_couner_bk == match_slots) {
    earn_achievement(engine(), achievement_first_gold);
    save(e);
    set_timer(timer_sparkle, sparkle_every);
  }
}

// Rearms itself without end. It needs no check for lit stars, as it is started only when all of
// them are.
void controller_fighter_fight::sparkle() {
  for (int k = 0; k < match_slots; ++k)
    if (engine().random().range(0, 3) == 1) burst(arc_star(k));
  set_timer(timer_sparkle, sparkle_every);
}

// Without a particle system under the stored id the cast gives null and the burst is skipped.
void controller_fighter_fight::burst(Vec2 at) {
  const global_state& g = global();
  if (auto* ps = dynamic_cast<ParticleSystem*>(engine().find(g.p_system))) ps->emit(g.p_syste_particle_2, at.x, at.y, 50);
}

void controller_fighter_fight::on_draw() {
  if (playroom_win) draw_final();
  else draw_rounds();
}

void controller_fighter_fight::draw_rounds() {
  Engine& e = engine();
  Gfx& gfx = e.gfx();
  const global_state& g = global();
  draw_title(e, g.display_width / 2, 100, "Písmenkový turnaj");
  for (int i = 0; i < match_slots; ++i) {
    Vec2 at = row_star(i);
    if (slot(i) == 1) gfx.sprite(star_, 0, at.x, at.y, SpriteStyle{0.4f, 0.4f});
    else if (slot(i) == 2) gfx.sprite(star_, 0, at.x, at.y, SpriteStyle{0.4f, 0.4f, 0, c_black, 1});
    else gfx.sprite(star_empty_, 0, at.x, at.y, SpriteStyle{0.4f, 0.4f, 0, c_black, 0.8f});
  }
  // Everything below is the countdown overlay, drawn last so that it dims the star row too.
  if (target_counter < 0) return;
  gfx.rect(-100, -100, g.display_width + 200, g.display_height + 200, c_black, 0.6f);
  TextStyle style;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  // The black copy, offset by 2, must be drawn first to lie under the coloured text.
  auto shadowed = [&](float tx, float ty, const std::string& text, const char* font) {
    style.font = e.assets().font(font);
    style.colour = c_black;
    gfx.text(tx + 2, ty + 2, text, style);
    style.colour = rgb(0xFFA040);
    gfx.text(tx, ty, text, style);
  };
  float cx = g.display_width / 2, cy = g.display_height / 2;
  if (round_->title) shadowed(cx, cy - 150, round_->title, "H1");
  shadowed(cx, cy, target_counter == 0 ? std::string("START") : std::to_string(target_counter), "H0");
}

void controller_fighter_fight::draw_final() {
  Engine& e = engine();
  Gfx& gfx = e.gfx();
  const global_state& g = global();
  TextStyle title;
  title.font = e.assets().font("H1");
  title.halign = HAlign::center;
  title.valign = VAlign::top;
  title.line_sep = 100;
  gfx.text(g.display_width / 2, 120 - 50, "Písmenkový turnaj\nDOKONČEN", title);
  gfx.sprite(star_boy_, 0, g.display_width / 2, g.display_height / 2 + 150);
  for (int k = 0; k < match_slots; ++k) {
    Vec2 at = arc_star(k);
    // Stars light from the left by number won, not by slot: wins in slots 0, 4 and 8 light
    // positions 0, 1 and 2.
    bool shown = final_stars_show[static_cast<std::size_t>(k)] != 0;
    gfx.sprite(star_, 0, at.x, at.y, shown ? SpriteStyle{0.7f, 0.7f} : SpriteStyle{0.7f, 0.7f, 0, c_black, 0.5f});
  }
}
