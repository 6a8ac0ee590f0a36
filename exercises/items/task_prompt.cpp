/*
 * Queues a task's spoken sentence and then its optional letter, and takes exactly those clips back
 * out when the child presses anywhere. prompt_task builds the single prompt, gives it its clips
 * and tap area and starts it. say, on_press_anywhere and being_said all work on the shared speech
 * queue, so other speech can stand there beside the prompt's.
 */
#include "exercises/items/task_prompt.h"

#include "core/global_state.h"
#include "core/sound_switch.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "language/sound_system.h"

using namespace engine;

void task_prompt::on_create() {
  visible = false;  // the caption is drawn by its exercise
  shape = Shape{};
}

void task_prompt::on_press_anywhere() {
  Engine& e = engine();
  const SoundId mine[2] = {e.audio().find(prompt_clip), named_clip.empty() ? -1 : e.audio().find(named_clip)};
  // Ids below zero are refused here, so a prompt without a named letter (-1) matches nothing.
  auto is_mine = [&mine](SoundId clip) { return clip >= 0 && (clip == mine[0] || clip == mine[1]); };
  // The waiting clips go as well as the playing one, otherwise the letter could still follow after
  // its sentence was cut.
  std::erase_if(speech_queue(), [&](const auto& queued) { return is_mine(queued.first); });
  for (auto* speech : e.each<sound_system>())
    if (speech->ss_sound_playing && is_mine(speech->ss_sound_play)) speech->hush();
}

bool task_prompt::being_said() const {
  Engine& e = engine();
  const SoundId mine[2] = {e.audio().find(prompt_clip), named_clip.empty() ? -1 : e.audio().find(named_clip)};
  for (SoundId clip : mine) {
    if (clip < 0) continue;
    if (e.audio().is_playing(clip)) return true;
    for (const auto& queued : speech_queue())
      if (queued.first == clip) return true;
  }
  return false;
}

void task_prompt::on_tap() {
  if (!task_over(engine())) say();
}

void task_prompt::say() {
  Engine& e = engine();
  // Comes before the check below, so older speech stops even when this prompt may not play.
  silence_speech(e);
  if (!speech_may_play()) return;
  if (!e.exists<sound_system>()) e.create<sound_system>(0, 0, 0);
  speak(e, prompt_clip, prompt_lead_in);
  if (!named_clip.empty()) speak(e, named_clip, named_lead_in);
}

task_prompt* prompt_task(Engine& e, std::string prompt_clip, std::string named_clip, float left, float top,
                         float right, float bottom) {
  e.destroy_all<task_prompt>();  // a task has one prompt: a new one replaces it
  auto* prompt = e.create<task_prompt>(0, 0, 0);
  prompt->prompt_clip = std::move(prompt_clip);
  prompt->named_clip = std::move(named_clip);
  // The prompt stands at 0,0, so room coordinates serve unchanged as its shape.
  if (right > left && bottom > top) prompt->shape = Shape::rect(left, top, right, bottom);
  prompt->say();
  return prompt;
}

// A letter missing from the alphabet table takes its key from v2ss instead.
std::string named_letter_clip(const std::string& letter) {
  // The marked letters are named by their mark: "ltr_c_hacek" says čé.
  if (const alphabet_letter* l = find_alphabet_letter(letter)) return "ltr_" + std::string(l->clip_key);
  return "ltr_" + v2ss(letter);
}
