// "Písmenka a slabiky" played the way a child plays it: consonant, vowel, then the
// syllable, from the main menu to the result panel and back: its solver for the play-
// through table (tests/exercises/playthrough_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_steps.h"

using namespace engine;
using namespace test_support;

void play_slabiky(Recorder& r) {
  r.open_exercise_list();
  r.open_tile(9);
  InstanceId previous = 0;
  for (int t = 0; t < 5; ++t) {
    await_task<controller_slabiky>(r, previous);
    auto& c = *r.eng().first<controller_slabiky>();
    r.shot("syllables/task_" + std::to_string(t));
    // The consonant, the vowel, then the whole syllable, each heard to its end.
    for (const std::string* text : {&c.exercise_consonant, &c.exercise_vowel, &c.exercise_syllable})
      for (auto* tile : tiles(r))
        if (tile->exercise_text == *text) {
          r.tap(centre(*tile));
          r.wait(30);
          if (t == 0 && text == &c.exercise_consonant) r.shot("syllables/consonant_speaking");
          r.wait(40);
          break;
        }
    r.finish_task();
  }
  r.leave_result_panel("syllables/panel");
}
