#pragma once
// What a task asks, said aloud for a child who cannot read yet: the sentence its caption
// shows, then the letter it names. Every task has one; it speaks when the task starts,
// and a tap on the caption (or the letter beside it) or on the title bar's speaker
// (button_zopakovat) says it again. A tap here is never an answer: no item lies under a
// caption.
#include <string>

#include "exercises/exercise_items.h"

class task_prompt : public exercise_item {
 public:
  static constexpr int prompt_lead_in = 30;  // frames before the sentence, as every prompt
  static constexpr int named_lead_in = 1;    // the letter follows at once

  std::string prompt_clip;  // the caption's sentence
  std::string named_clip;   // the letter the task names; empty when it names none

  void on_create() override;
  // The child's finger comes first: a press anywhere cuts the prompt, so what the child
  // does (a card turned, a letter tapped) is heard at once; a tap on the caption says it
  // again after that.
  void on_press_anywhere() override;
  void on_tap() override;
  // Says it: a new prompt cuts whatever is being said. Speech, so the sound switch
  // never silences it.
  void say();
  // Its sentence or letter is being said, or waits in the queue.
  bool being_said() const;
};

// The task's prompt, said at once, in place of any earlier one. `area` (room coordinates of its corners) is where a
// tap says it again; an empty area when the task has no caption to tap.
task_prompt* prompt_task(engine::Engine& e, std::string prompt_clip, std::string named_clip,
                         float left = 0, float top = 0, float right = 0, float bottom = 0);

// The clip of a letter the task names: "ltr_" and its key ("ltr_a", "ltr_ch").
std::string named_letter_clip(const std::string& letter);
