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
#include "exercises/writing/ai_ghost.h"
#include "exercises/writing/ai_painter.h"
#include "exercises/writing/ai_pen.h"
#include "exercises/writing/ai_tester.h"
#include "exercises/writing/controller_piseme_pismenka.h"
#include "exercises/writing/writing_strokes.h"
#include "tests/support/game_world.h"

namespace writing_test {

// How a finger moves: its speed in pixels a frame, how far it strays across the line
// (a slow sway plus a small tremble), how far it keeps to one side of the line, and how
// far the whole letter is moved away from the model.
struct Hand {
  float speed = 8;
  float sway = 0;
  float tremble = 0;
  engine::Vec2 shift{0, 0};
  float offset = 0;
};

struct WritingWorld {
  test_support::GameWorld game;

  // Opens the exercise screen with exercise 5's controller writing `letter`.
  // Without settling, the test sees the screen from its first frame.
  void open(char letter, int hint = 0, bool settle = true) {
    global_state& g = global();
    g.exercise_select_id = 5;
    g.exercise_select_name = "Psaní písmenek";
    g.stars.assign(5, 0);
    g.param_hnt = hint;
    g.param_vp_nv = 0;
    g.letters_excluded_nw.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
      if (c != letter) g.letters_excluded_nw += c;
    g.exercise_last_exer.clear();
    enter(settle);
  }
  // The exercise screen as the host builds it.
  void enter(bool settle = true) {
    if (settle) {
      game.go("procvicovani_playroom");
    } else {
      game.eng().goto_screen("procvicovani_playroom");
      game.world.step(1);
    }
  }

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
  void trace(int letter, const Hand& hand) {
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(letter);
    auto tremble = [&seed, &hand] {
      seed = seed * 1664525u + 1013904223u;
      return hand.tremble * (static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1);
    };
    for (const auto& stroke : letter_strokes(letter)) {
      std::vector<engine::Vec2> samples;
      float walked = 0;
      for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
        engine::Vec2 a = on_model(stroke[k]), b = on_model(stroke[k + 1]);
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        float nx = -dy / len, ny = dx / len;
        for (float t = 0; t < len; t += hand.speed, walked += hand.speed) {
          float off = hand.offset + hand.sway * std::sin(walked / 60) + tremble();
          samples.push_back({a.x + dx * t / len + nx * off + hand.shift.x, a.y + dy * t / len + ny * off + hand.shift.y});
        }
      }
      engine::Vec2 end = on_model(stroke.back()), before = on_model(stroke[stroke.size() - 2]);
      float len = std::hypot(end.x - before.x, end.y - before.y);
      float nx = -(end.y - before.y) / len, ny = (end.x - before.x) / len;
      samples.push_back({end.x + nx * hand.offset + hand.shift.x, end.y + ny * hand.offset + hand.shift.y});
      game.world.press(samples.front().x, samples.front().y);
      for (std::size_t k = 1; k < samples.size(); ++k) game.world.move(samples[k].x, samples[k].y);
      game.world.release(samples.back().x, samples.back().y);
    }
  }
};

inline char letter_of(int index) { return static_cast<char>('A' + index); }

}  // namespace writing_test
