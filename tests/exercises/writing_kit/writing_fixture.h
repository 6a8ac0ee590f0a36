#pragma once
// Exercise 5 on the whole game, headless: the exercise screen with a chosen letter, and
// a hand that traces along a path the way a child's finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "exercises/button_preskocit.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_pen.h"
#include "exercises/writing_kit/ai_tester.h"
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"
#include "exercises/writing_kit/writing_strokes.h"
#include "language/czech_alphabet.h"
#include "ui/letter_sets.h"
#include "tests/exercises/writing_kit/finger_path.h"
#include "tests/support/game_world.h"

namespace writing_test {

struct WritingWorld {
  test_support::GameWorld game;

  // Opens the exercise screen with exercise 5's controller writing `letter`.
  // Without settling, the test sees the screen from its first frame.
  void open(char letter, int hint = 0, bool settle = true) {
    global_state& g = global();
    g.param_hnt = hint;
    g.param_vp_nv = 0;
    g.letters_excluded_nw.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
      if (c != letter) g.letters_excluded_nw += c;
    g.exercise_last_exer.clear();
    enter(settle);
  }
  // Opens it writing a model (writing_strokes.h): a capital A..Z as open does, any other
  // with the marked letters ticked and every letter but the model's left out; a small
  // letter is the second task's.
  void open_model(int model, int hint = 0, bool settle = true) {
    if (model < 26) return open(static_cast<char>('A' + model), hint, settle);
    global_state& g = global();
    g.param_hnt = hint;
    g.param_vp_nv = 0;
    g.param_hacky[5] = 1;
    const std::string capital = model_capital(model);
    g.letters_excluded_nw.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
      if (std::string(1, c) != capital) g.letters_excluded_nw += c;
    g.letters_excluded_nw_hacky.clear();
    for (const alphabet_letter* l : marked_letters())
      if (l->capital != capital) set_marked_letter_excluded(l->capital, true);
    g.exercise_last_exer.clear();
    const bool small = model >= capital_model_count;
    game.open_exercise(5, {.stars = small ? std::vector<int>{1, 0, 0, 0, 0} : std::vector<int>(5, 0), .frames = settle ? 121 : 1});
  }
  // The exercise screen as the host builds it, from an empty star row.
  void enter(bool settle = true) { game.open_exercise(5, {.frames = settle ? 121 : 1}); }

  engine::Engine& eng() { return game.eng(); }
  ai_painter& painter() { return *eng().first<ai_painter>(); }
  ai_ghost& ghost() { return *eng().first<ai_ghost>(); }
  controller_piseme_pismenka& controller() { return *eng().first<controller_piseme_pismenka>(); }
  button_preskocit_dalsi& next_button() { return *eng().first<button_preskocit_dalsi>(); }
  int ink() { return eng().count<ai_pen>(); }

  // Presses "Zkontrolovat" and lets the judgement run; returns the score.
  double check() {
    auto& next = next_button();
    game.world.tap(next.x, next.y);
    game.world.step(1);
    return painter().ai_rate;
  }
  // Judges at once, without the button.
  double judge_now() {
    painter().set_timer(ai_painter::timer_judge, 1);
    game.world.step(1);
    return painter().ai_rate;
  }

  // A path point of the model in room coordinates.
  engine::Vec2 on_model(engine::Vec2 p) {
    return {ghost().x - ai_ghost::path_half_box + p.x, ghost().y - ai_ghost::path_half_box + p.y};
  }

  // Traces every stroke of a letter: a press at its start, a move each frame, a release
  // at its end.
  void trace(int letter, const Hand& hand) { draw(finger_path(letter, origin(), hand)); }
  // The model's path box in room coordinates starts here.
  engine::Vec2 origin() { return {ghost().x - ai_ghost::path_half_box, ghost().y - ai_ghost::path_half_box}; }
  // Draws lists of points, one a stroke: a press at its first, a move each frame, a
  // release at its last.
  void draw(const std::vector<std::vector<engine::Vec2>>& strokes) {
    for (const auto& samples : strokes) {
      game.world.press(samples.front().x, samples.front().y);
      for (std::size_t k = 1; k < samples.size(); ++k) game.world.move(samples[k].x, samples[k].y);
      game.world.release(samples.back().x, samples.back().y);
    }
  }
};

// A model's name for messages and test names: "A", "C_hacek", "CH", "c_hacek_small".
inline std::string letter_of(int model) {
  const alphabet_letter* l = find_alphabet_letter(model_letter(model));
  if (!l) return "none";
  std::string name(l->clip_key);
  if (model < capital_model_count)
    for (std::size_t k = 0; k < name.size() && name[k] != '_'; ++k) name[k] = static_cast<char>(name[k] - 'a' + 'A');
  return model < capital_model_count ? name : name + "_small";
}

}  // namespace writing_test
