#pragma once
// The steps a recorded play is made of, shared by the exercises' solvers: balloons popped,
// a letter traced on its model, letters dragged into a word's panel, readable tiles in
// reading order. A solver (tests/exercises/<folder>/<folder>_play.cpp) plays one exercise
// the way a child does; the play-through table runs and records them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/cteni_pismenek_a_slov/controller_cteni_pismenek_a_slov.h"
#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "exercises/items/pismenko.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "exercises/pexeco/pexeso.h"
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"
#include "exercises/skladani_pismenek/controller_skladani_pismenek.h"
#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"
#include "exercises/slabiky/controller_slabiky.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_shower.h"
#include "exercises/zatoulana_pismenka/controller_zatoulana_pismenka.h"
#include "tests/exercises/play_recorder.h"
#include "ui/button_nastaveni_hacky.h"
#include "tests/exercises/writing_kit/finger_path.h"

namespace test_support {

using namespace engine;

// Taps an instance where it stands on the screen.
inline void tap_on(Recorder& r, const Instance* target) {
  ASSERT_NE(target, nullptr);
  r.tap({target->x - r.eng().camera().x, target->y - r.eng().camera().y});
}

// Taps the first instance of a kind, then waits for what it opens.
template <class T>
void tap_first(Recorder& r, int then_wait = 110) {
  tap_on(r, r.eng().first<T>());
  r.wait(then_wait);
}

// Drags a sideways list until `x` (in the world) stands at least `margin` from either
// edge of the screen: a tile is tapped only where a child would see all of it.
inline void bring_into_view(Recorder& r, float x, float margin) {
  const float w = static_cast<float>(global().display_width);
  for (int k = 0; k < 20; ++k) {
    float on_screen = x - r.eng().camera().x;
    if (on_screen > margin && on_screen < w - margin) return;
    float by = std::clamp(on_screen - w / 2, -w / 3, w / 3);
    r.drag({w / 2 + by / 2, 300}, {w / 2 - by / 2, 300}, 10);
    r.wait(100);
  }
  FAIL() << "the list did not bring " << x << " into view";
}

// Taps right balloons as they come up into the open, clear of any other balloon, until
// the continue button is free. With `miss_first`, taps the first balloon, always wrong.
inline void pop_balloons(Recorder& r, bool miss_first, const std::string& shot_name = "") {
  bool missed = !miss_first;
  bool shot_taken = shot_name.empty();
  const float h = static_cast<float>(global().display_height);
  ASSERT_TRUE(r.wait_until(
      [&] {
        if (r.next_free()) return true;
        for (auto* b : r.eng().each<usp_interactiver_b>()) {
          if (b->lock || b->y > h - 150 || b->y < h / 2) continue;
          if (b->bl_true != missed) continue;  // the miss first, then only right ones
          bool clear = true;
          for (auto* other : r.eng().each<usp_interactiver_b>())
            if (other != b && other->world_shape().contains(b->x, b->y)) clear = false;
          if (!clear) continue;
          r.tap({b->x, b->y});
          if (!missed) {
            missed = true;
            r.wait(10);
            if (!shot_taken) r.shot(shot_name);
            shot_taken = true;
          }
          return false;
        }
        return false;
      },
      6000));
}

// Traces the letter of the model on the screen, the way a child's finger does.
inline void trace_model(Recorder& r, const writing_test::Hand& hand) {
  ai_ghost& ghost = *r.eng().first<ai_ghost>();
  Vec2 origin{ghost.x - ai_ghost::path_half_box, ghost.y - ai_ghost::path_half_box};
  for (const auto& stroke : writing_test::finger_path(ghost.letter(), origin, hand)) r.trace(stroke);
}

template <class Controller>
Controller* task(Recorder& r) {
  return r.eng().template first<Controller>();
}

// Waits for a fresh task with its letters out and the fader gone.
template <class Controller>
void await_letters(Recorder& r, InstanceId previous) {
  ASSERT_TRUE(r.wait_until([&] {
    auto* c = task<Controller>(r);
    return c && c->id() != previous && r.eng().template exists<pismenko>() && !fader_locked(r.eng());
  }));
  r.wait(30);  // a child looks before reaching out
}

// Where position k of the word stands in its panel.
inline Vec2 place_of(const pismenko_commander& c, int k) {
  const float pitch = word_pitch(c.exercise_text_length);
  return {c.x - pitch * static_cast<float>(c.exercise_text_length) / 2 + pitch / 2 + pitch * static_cast<float>(k), c.y};
}

inline pismenko* lying(Recorder& r, const std::string& ch) {
  for (auto* l : r.eng().each<pismenko>())
    if (l->exercise_text == ch && !l->exercise_hodl) return l;
  return nullptr;
}

// Drags the letter of position k up to its place in the panel.
inline void place(Recorder& r, const pismenko_commander& c, int k) {
  pismenko* l = lying(r, c.exercise_text_ar[static_cast<std::size_t>(k)]);
  ASSERT_NE(l, nullptr) << c.exercise_text << " " << k;
  r.drag({l->x, l->y}, place_of(c, k), 14);
  r.wait(12);
}

// One wrong try: the letter that does not come next (or a stray) is dragged up and
// jumps back.
inline void wrong_try(Recorder& r, const pismenko_commander& c, const std::string& shot_name) {
  for (auto* l : r.eng().each<pismenko>())
    if (l->exercise_text != c.exercise_text_ar[0]) {
      r.drag({l->x, l->y}, place_of(c, 0), 14);
      r.wait(3);
      r.shot(shot_name);
      r.wait(20);
      return;
    }
}

inline void await_next_task(Recorder& r, InstanceId host) {
  ASSERT_TRUE(r.wait_until(
      [&] { return r.panel_shown() || r.eng().first<controller_procvicovani_playroom>()->id() != host; }, 400));
}

// Exercises 1 and 4 alike: the word's letters in the word's order.
template <class Controller>
void compose_in_order(Recorder& r, const std::string& folder, int done_wait) {
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_letters<Controller>(r, previous);
    Controller& c = *task<Controller>(r);
    previous = c.id();
    InstanceId host = r.eng().first<controller_procvicovani_playroom>()->id();
    if (t == 0) {
      r.shot(folder + "/task_0");
      wrong_try(r, c, folder + "/wrong_jumps_back");
    }
    for (int k = 0; k < c.exercise_text_length; ++k) {
      if (!c.exercise_text_fill_ar[static_cast<std::size_t>(k)].empty()) continue;  // a space stands filled
      place(r, c, k);
      if (t == 0 && k == 0) r.shot(folder + "/first_placed");
    }
    r.wait(done_wait);
    r.shot(folder + "/task_" + std::to_string(t) + "_done");
    await_next_task(r, host);
  }
}

// Waits for a fresh task of the exercise, its screen settled, and lets the child look.
template <class Controller>
void await_task(Recorder& r, InstanceId& previous, int look = 40) {
  ASSERT_TRUE(r.wait_until([&] {
    auto* c = r.eng().template first<Controller>();
    return c && c->id() != previous && !fader_locked(r.eng());
  }));
  previous = r.eng().template first<Controller>()->id();
  r.wait(look);
}

inline Vec2 centre(const pismenko_cteni& t) { return {t.x + t.box_width() / 2, t.y + t.box_height() / 2}; }

// The tiles in reading order: by row, then from the left.
inline std::vector<pismenko_cteni*> tiles(Recorder& r) {
  auto all = r.eng().each<pismenko_cteni>();
  std::ranges::sort(all, [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  return all;
}

// ---- The marked letters (Č, Ř, Š, …, CH).
// Ticks "Písmena s háčky a čárkami" on the settings screen the recorder stands on.
inline void tick_marked_letters(Recorder& r, const std::string& shot) {
  r.expect_screen("procvicovani_nastaveni");
  auto* box = r.eng().first<button_nastaveni_hacky>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->button_text, "Písmena s háčky a čárkami");
  r.tap({box->x + 100, box->y});
  r.wait(10);
  EXPECT_EQ(global().param_hacky[static_cast<std::size_t>(global().exercise_select_id)], 1);
  r.shot(shot);
}

// Whether the clip was started (among the latest the audio keeps).
inline bool said(Engine& e, const std::string& clip) {
  for (const PlayRecord& p : e.audio().started())
    if (p.name == clip) return true;
  return false;
}

}  // namespace test_support
