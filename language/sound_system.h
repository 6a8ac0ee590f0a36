#pragma once
// The speech queue: plays the queued clips (speech_queue) one after another, each
// after its lead-in, never two at once. One lives on each screen that speaks, so
// speech still waiting when the screen changes or a task restarts is dropped rather
// than heard over the next task.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"

class sound_system : public engine::Instance {
 public:
  static constexpr int timer_check = 0;
  static constexpr int timer_play = 1;
  static constexpr int timer_wait_end = 5;

  bool ss_sound_playing = false;
  engine::SoundId ss_sound_play = -1;

  void on_create() override;
  void on_timer(int timer) override;
  // Its clip goes with it: speech of a screen or task that has ended is not heard over
  // the next one.
  void on_destroy() override;
  // Stops the clip being spoken; the next one in the queue may follow.
  void hush();
};

// The clips waiting to be said, each with its lead-in in frames: one queue for the run,
// emptied whenever a screen's speech begins or is silenced.
std::vector<std::pair<engine::SoundId, int>>& speech_queue();

// Stops the speech: the clip being spoken and everything still queued.
void silence_speech(engine::Engine& e);

// Queues a clip by name with a lead-in in frames (30 for a prompt, 1 for the letter after it).
void speak(engine::Engine& e, std::string_view clip, int lead_in);
void speak(engine::SoundId clip, int lead_in);
