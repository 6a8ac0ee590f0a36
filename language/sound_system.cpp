/*
 * Speaks queued clips in turn with three timers: timer_check takes a clip from the queue,
 * timer_play starts it after its lead-in, and timer_wait_end polls until it has ended.
 * ss_sound_playing is set as soon as a clip leaves the queue, so the lead-in already counts as
 * busy. The queue is one static shared by every instance, while the playing state is each
 * instance's own.
 */
#include "language/sound_system.h"

#include <algorithm>


std::vector<std::pair<engine::SoundId, int>>& speech_queue() {
  static std::vector<std::pair<engine::SoundId, int>> queue;
  return queue;
}

void sound_system::on_create() {
  speech_queue().clear();
  ss_sound_playing = false;
  ss_sound_play = -1;
  set_timer(timer_check, 10);
}

void sound_system::on_timer(int timer) {
  auto& queue = speech_queue();
  switch (timer) {
    case timer_check:
      set_timer(timer_check, 10);
      if (!ss_sound_playing && !queue.empty()) {
        auto [clip, lead_in] = queue.front();
        queue.erase(queue.begin());
        ss_sound_play = clip;
        ss_sound_playing = true;
        // At least 1, as hush sets 0 to call the timer off: a lead-in of 0 waits 1 frame.
        set_timer(timer_play, std::max(1, lead_in));
      }
      break;
    case timer_play:
      // Speech is heard whatever the sound switch says.
      engine().audio().play(ss_sound_play, 20);
      set_timer(timer_wait_end, 10);
      break;
    case timer_wait_end:
      if (!engine().audio().is_playing(ss_sound_play)) ss_sound_playing = false;
      else set_timer(timer_wait_end, 10);
      break;
    default:
      break;
  }
}

void sound_system::on_destroy() { hush(); }

// timer_check is left running, which is how the next clip can still follow.
void sound_system::hush() {
  if (ss_sound_playing && ss_sound_play >= 0) engine().audio().stop(ss_sound_play);
  ss_sound_playing = false;
  set_timer(timer_play, 0);
  set_timer(timer_wait_end, 0);
}

void silence_speech(engine::Engine& e) {
  speech_queue().clear();
  for (auto* speech : e.each<sound_system>()) speech->hush();
}

void speak(engine::Engine& e, std::string_view clip, int lead_in) { speak(e.audio().find(clip), lead_in); }

void speak(engine::SoundId clip, int lead_in) { speech_queue().emplace_back(clip, lead_in); }
