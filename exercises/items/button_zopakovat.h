#pragma once
// "Say it again": a speaker on the title bar of every exercise and tournament round. A
// tap says the task's prompt once more, whether the task has a caption or not. It stands
// where no answer lies, so a tap on it is never an answer; once the task has reported (or
// its creator locks it) it says nothing, as nothing of a finished task is heard.
#include "exercises/exercise_items.h"

class button_zopakovat : public exercise_item {
 public:
  static constexpr float place_x = 240;  // under the Back button, clear of the longest title
  static constexpr float place_y = 215;
  static constexpr float touch_radius = 80;  // larger than the picture: a child's finger

  bool zopakovat_lock = false;

  void on_create() override;
  void on_update() override;
  void on_tap() override;
  void on_draw() override;

 private:
  bool speaking_ = false;  // the prompt is being said: the speaker stands a little larger
};

// The speaker at its place on the title bar, in place of any earlier one.
button_zopakovat* create_say_again(engine::Engine& e);
