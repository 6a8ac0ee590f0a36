/*
 * Plays one task per visit to the screen: on_create builds the buttons and the exercise's
 * controller, and from then on the host acts on its timers, armed by itself or by the exercise. A
 * report fills the first zero of the star row in the global state (1 solved, 2 skipped, 0 still to
 * come), then either restarts the screen for the next task or, once the last slot is filled, runs
 * finish. The row outlives the restart, so it alone tells how far the exercise has got.
 * playroom_win switches the drawing from the task's title to the result panel.
 */
#include "exercises/controller_procvicovani_playroom.h"

#include "achievements/achiev_table.h"
#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "core/save_file.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "language/sound_system.h"
#include "exercises/button_preskocit.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/exercise_items.h"
#include "exercises/items/button_zopakovat.h"
#include "exercises/items/task_prompt.h"
#include "ui/button_restart.h"
#include "ui/button_zpet.h"
#include "ui/exercise_catalogue.h"

using namespace engine;

// An id without a catalogue row gives -1, which finish takes as nothing to push.
int exercise_achievement(int exercise_id) {
  const exercise_entry* entry = catalogue_entry(exercise_id);
  return entry ? entry->achievement.index : -1;
}

// The default serves a full row of 5, but also takes any number outside 0 to 4, so a longer row
// would need cases of its own.
const char* result_message(int stars) {
  switch (stars) {
    case 0: return "NA TOMHLE MUSÍŠ JEŠTĚ ZAPRACOVAT";
    case 1:
    case 2: return "PŘÍŠTĚ TO ZKUS TROCHU LÉPE";
    case 3: return "ŠLO TI TO DOBŘE";
    case 4: return "TOHLE SE TI POVEDLO!";
    default: return "SKVĚLÁ PRÁCE!";
  }
}

void controller_procvicovani_playroom::on_create() {
  if (depth == 0) depth = -100;  // level with the buttons, in front of the exercise
  log_line("Controller: procvicovani_playroom");
  Engine& e = engine();
  request_music_fade_out(e);
  global_state& g = global();
  // Only a row of the wrong length is reset. A row of five is kept, as after a restart it holds
  // the tasks already done: {1, 2, 0, 0, 0} means that the next report fills index 2.
  if (g.stars.size() != 5) g.stars.assign(5, 0);  // a row the host can always fill
  exercise_name = g.exercise_select_name;
  playroom_win = false;
  playroom_task_over = false;
  playroom_stars = 0;
  // Speech of the task before is not heard over this one.
  silence_speech(e);
  star_ = e.assets().sprite("spr_star");
  star_empty_ = e.assets().sprite("spr_star_empty");
  e.create<button_zpet>(240, 80, 0)->button_text = "Ukončit";

  // The extra button is made before the controller, whose own on_create may already call
  // set_progress_step, as the letter search does. Without a catalogue row the screen has only its
  // title, stars and quit button.
  if (const exercise_entry* exercise = catalogue_entry(g.exercise_select_id)) {
    create_extra_button(exercise->extra);
    create_exercise_controller(e, exercise->id, g.display_width / 2, g.display_height / 2);
    if (exercise_playable(exercise->id)) {
      create_say_again(e);
      set_timer(timer_task_prompt, task_prompt_wait);
    }
  }
}

void controller_procvicovani_playroom::create_extra_button(const extra_button& extra) {
  Engine& e = engine();
  float right = global().display_width - 240;
  if (extra.kind == extra_button::skip) {
    e.create<button_preskocit>(right, 80, 0);
    return;
  }
  // A null caption keeps the "Další slovo" that the button sets in its on_create. Progress has a
  // flag of its own, so a step of 0 still locks the button and leaves the bar standing until a
  // real step is set.
  auto* next = e.create<button_preskocit_dalsi>(right, 100, 0);
  if (extra.caption) next->button_text = extra.caption;
  if (extra.judging) next->button_special_stage = 1;
  if (extra.progress) next->start_progress(extra.progress_step);
}

void controller_procvicovani_playroom::on_timer(int timer) {
  switch (timer) {
    case timer_task_solved: task_solved(); break;
    case timer_task_skipped: task_skipped(); break;
    case timer_next_task: engine().restart_screen(); break;
    case timer_finish: finish(); break;
    case timer_star_burst: star_burst(); break;
    case timer_offer_skip: offer_skip(); break;
    case timer_task_prompt: prompt_if_silent(); break;
    default: break;
  }
}

// Every task says what to do; one whose exercise has no caption to say says its
// exercise's task sentence.
void controller_procvicovani_playroom::prompt_if_silent() {
  const exercise_entry* exercise = catalogue_entry(global().exercise_select_id);
  // A task_prompt already on the screen means the exercise has spoken for itself, so a second
  // prompt would talk over it.
  if (!exercise || playroom_win || engine().exists<task_prompt>()) return;
  prompt_task(engine(), exercise_task_clip(*exercise), "");
}

void controller_procvicovani_playroom::task_solved() {
  Engine& e = engine();
  // Set before anything else, so that task_over already answers yes for the items while the star
  // is shown.
  playroom_task_over = true;
  // The screen stays up for another 100 frames, and a skip in that time would fill a second slot
  // for the same task.
  for (auto* b : e.each<button_preskocit>()) b->button_lock = true;
  for (auto* b : e.each<button_zpet>()) b->button_lock = true;
  e.audio().play("star", 50);  // heard whatever the sound switch says
  if (auto* main = e.first<controller_MAIN>()) {
    // From -2 the cover shows only after about 67 frames: the earned star is seen first.
    main->effect_fader_value = -2;
    main->effect_fader_enable = true;
  }
  auto& stars = global().stars;
  // The first zero is this task's slot: {1, 2, 0, 0, 0} becomes {1, 2, 1, 0, 0} and the next task
  // follows, while filling index 4 arms timer_finish instead. A full row arms nothing.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i] != 0) continue;
    stars[i] = 1;
    set_timer(timer_star_burst, 1);
    // The wait is longer than the 67 or so frames before the cover shows; a much shorter one would
    // change the screen in plain sight.
    set_timer(i + 1 == stars.size() ? timer_finish : timer_next_task, 100);
    return;
  }
}

// Fills the slot as task_solved does, but with 2, and moves on after one frame, as there is no
// sound, burst or fade to wait for.
void controller_procvicovani_playroom::task_skipped() {
  playroom_task_over = true;
  auto& stars = global().stars;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i] != 0) continue;
    stars[i] = 2;
    set_timer(i + 1 == stars.size() ? timer_finish : timer_next_task, 1);
    return;
  }
}

// Runs after the slot is filled, so the new star is the one before the first zero: in {1, 2, 1, 0,
// 0} that zero is at 3 and the star at 2. A full row has no zero, so its last slot is taken, if it
// was solved.
void controller_procvicovani_playroom::star_burst() {
  const global_state& g = global();
  int at = -1;
  for (std::size_t i = 0; i < g.stars.size(); ++i)
    if (g.stars[i] == 0) {
      at = static_cast<int>(i) - 1;
      break;
    }
  if (at < 0 && !g.stars.empty() && g.stars.back() == 1) at = static_cast<int>(g.stars.size()) - 1;
  if (at < 0) return;
  // The burst's position repeats the start, spacing and height on_draw gives to draw_stars (-180,
  // 80, 180), so the two must change together.
  if (auto* ps = dynamic_cast<ParticleSystem*>(engine().find(g.p_system)))
    ps->emit(g.p_syste_particle_2, g.display_width / 2 - 180 + 80 * static_cast<float>(at), 180, 50);
}

void controller_procvicovani_playroom::offer_skip() {
  const global_state& g = global();
  const exercise_entry* exercise = catalogue_entry(g.exercise_select_id);
  // Arming the timer again adds no second button, since one already on the screen ends the call.
  if (!exercise || !exercise->skip_on_failures || engine().exists<button_preskocit>()) return;
  engine().create<button_preskocit>(g.display_width - 240, 250, 0);
}

void controller_procvicovani_playroom::finish() {
  Engine& e = engine();
  global_state& g = global();
  // Set first, so that result_panel_shown holds from here on for the exercise's controller, which
  // is not destroyed here.
  playroom_win = true;
  // The old buttons must go before the panel's own are created: destroy_all works by kind and
  // would take the new quit button too.
  e.destroy_all<button_zpet>();
  e.destroy_all<button_preskocit>();
  e.destroy_all<button_preskocit_dalsi>();
  remove_exercise_items(e);
  silence_speech(e);
  e.create<button_restart>(g.display_width / 2, g.display_height / 2 + 50, 0);
  e.create<button_zpet>(g.display_width / 2, g.display_height / 2 + 360, 0)->button_text = "UKONČIT";
  playroom_stars = array_calculator(g.stars, 1);
  log_line("Dokonceno na: " + std::to_string(playroom_stars));
  sound(e, "winner_short");
  int achievement = exercise_achievement(g.exercise_select_id);
  // The achievement is for finishing, whatever the stars: five skipped tasks earn it as well. It
  // is pushed before the save, and the star row is left filled because the panel still draws it.
  if (achievement >= 0) achiev_push(e, achievement);
  save(e);
}

void controller_procvicovani_playroom::draw_stars(float x0, float y, float spacing, float scale) {
  Gfx& gfx = engine().gfx();
  const auto& stars = global().stars;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    float x = x0 + spacing * static_cast<float>(i);
    if (stars[i] == 1) gfx.sprite(star_, 0, x, y, SpriteStyle{scale, scale});
    else if (stars[i] == 2) gfx.sprite(star_, 0, x, y, SpriteStyle{scale, scale, 0, c_black, 1});
    else gfx.sprite(star_empty_, 0, x, y, SpriteStyle{scale, scale, 0, c_black, 0.8f});
  }
}

void controller_procvicovani_playroom::on_draw() {
  const global_state& g = global();
  if (!playroom_win) {
    draw_title(engine(), g.display_width / 2, 100, exercise_name);
    draw_stars(g.display_width / 2 - 180, 180, 80, 0.4f);
    return;
  }
  draw_title(engine(), g.display_width / 2, 80, "CVIČENÍ DOKONČENO");
  TextStyle message;
  message.font = engine().assets().font("H2");
  message.halign = HAlign::center;
  message.valign = VAlign::middle;
  message.colour = c_black;
  engine().gfx().text(g.display_width / 2, 250, result_message(playroom_stars), message);
  draw_stars(g.display_width / 2 - 200, 350, 100, 0.6f);
}
