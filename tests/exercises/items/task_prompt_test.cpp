// Every task says what to do, for a child who cannot read yet: its sentence and the letter
// it names, at its start and again when its caption is tapped, whatever the sound switch
// says; a tap on the caption is no answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <map>
#include <string>

#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/items/button_zopakovat.h"
#include "exercises/items/task_prompt.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct EveryTaskSpeaks : ::testing::TestWithParam<int> {
  GameWorld game;
  int started_since(std::int64_t frame, const std::string& name) {
    int n = 0;
    for (const auto& p : game.eng().audio().started()) n += p.frame >= frame && p.name == name;
    return n;
  }
};

TEST_P(EveryTaskSpeaks, ItsSentenceAndItsLetterAtTheStartAndAgainWhenTheCaptionIsTapped) {
  game.open_exercise(GetParam(), {.frames = 1});
  const std::int64_t start = game.eng().frame();
  game.world.step(controller_procvicovani_playroom::task_prompt_wait + 1);
  ASSERT_EQ(game.eng().count<task_prompt>(), 1);
  const task_prompt& prompt = *game.eng().first<task_prompt>();
  EXPECT_GE(game.eng().assets().sound(prompt.prompt_clip), 0) << prompt.prompt_clip;
  if (!prompt.named_clip.empty()) {
    EXPECT_GE(game.eng().assets().sound(prompt.named_clip), 0) << prompt.named_clip;
  }
  game.world.step(400);
  EXPECT_EQ(started_since(start, prompt.prompt_clip), 1);
  if (!prompt.named_clip.empty()) {
    EXPECT_EQ(started_since(start, prompt.named_clip), 1);
  }

  WorldShape area = prompt.world_shape();
  if (area.kind == ShapeKind::none) return;  // no caption to tap
  const std::int64_t tapped = game.eng().frame();
  game.world.tap((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
  game.world.step(400);
  EXPECT_EQ(started_since(tapped, prompt.prompt_clip), 1);
  for (const char* answer : {"true", "false", "star"}) EXPECT_EQ(started_since(tapped, answer), 0) << answer;
  EXPECT_EQ(global().stars, (std::vector<int>(5, 0)));
}

// The sound switch governs music and effects; a child who cannot read still hears the task,
// at its start and from its caption.
TEST_P(EveryTaskSpeaks, WithTheSoundSwitchOffToo) {
  global().set_volume = 0;
  game.open_exercise(GetParam(), {.frames = 1});
  const std::int64_t start = game.eng().frame();
  game.world.step(400);
  ASSERT_EQ(game.eng().count<task_prompt>(), 1);
  const task_prompt& prompt = *game.eng().first<task_prompt>();
  EXPECT_EQ(started_since(start, prompt.prompt_clip), 1);
  if (!prompt.named_clip.empty()) {
    EXPECT_EQ(started_since(start, prompt.named_clip), 1);
  }
  WorldShape area = prompt.world_shape();
  if (area.kind == ShapeKind::none) return;
  const std::int64_t tapped = game.eng().frame();
  game.world.tap((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
  game.world.step(400);
  EXPECT_EQ(started_since(tapped, prompt.prompt_clip), 1);
}

// Every task can be heard again, with or without a caption: one speaker on the title bar,
// large enough for a finger, which is never an answer and is quiet once the task is over.
TEST_P(EveryTaskSpeaks, TheTitleBarsSpeakerSaysItAgainAndIsNeverAnAnswer) {
  game.open_exercise(GetParam(), {.frames = 1});
  game.world.step(400);
  ASSERT_EQ(game.eng().count<button_zopakovat>(), 1);
  const button_zopakovat& again = *game.eng().first<button_zopakovat>();
  WorldShape area = again.world_shape();
  float left, top, right, bottom;
  area.bounds(left, top, right, bottom);
  EXPECT_GE(right - left, 140);  // a child's fingertip
  EXPECT_LE(bottom, 300);        // on the title bar, above every task
  const task_prompt& prompt = *game.eng().first<task_prompt>();
  for (int time = 0; time < 2; ++time) {
    const std::int64_t tapped = game.eng().frame();
    game.world.tap(again.x, again.y);
    game.world.step(400);
    EXPECT_EQ(started_since(tapped, prompt.prompt_clip), 1);
    if (!prompt.named_clip.empty()) {
      EXPECT_EQ(started_since(tapped, prompt.named_clip), 1);
    }
    for (const char* answer : {"true", "false", "star"}) EXPECT_EQ(started_since(tapped, answer), 0) << answer;
  }
  EXPECT_EQ(global().stars, (std::vector<int>(5, 0)));

  game.eng().first<controller_procvicovani_playroom>()->set_timer(controller_procvicovani_playroom::timer_task_skipped, 1);
  game.world.step(1);
  const std::int64_t over = game.eng().frame();
  if (game.eng().exists<button_zopakovat>()) game.world.tap(again.x, again.y);
  game.world.step(30);
  EXPECT_EQ(started_since(over, prompt.prompt_clip), 0) << "nothing of a finished task is said";
}

INSTANTIATE_TEST_SUITE_P(Playable, EveryTaskSpeaks, ::testing::ValuesIn(test_support::playable_exercises()),
                         [](const auto& info) { return test_support::exercise_label(info.param); });

// The spoken task sentences are the settings screen's, word for word: the asset build
// makes each exercise's clip from its row, and this is what it gives the voice to say.
TEST(TaskSentences, AreSaidAsTheSettingsScreenShowsThem) {
  const std::string command = "python3 " + std::string(VRINDLA_SOURCE_DIR) + "/tools/exercise_rows.py speech";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string text;
  for (char buffer[4096]; std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get());) text.append(buffer, n);
  std::istringstream speech(text);
  std::map<std::string, std::string> said;
  for (std::string line; std::getline(speech, line);) {
    auto tab = line.find('\t');
    if (!line.empty() && line[0] != '#' && tab != std::string::npos) said[line.substr(0, tab)] = line.substr(tab + 1);
  }
  for (const exercise_entry& e : exercise_catalogue()) {
    std::string shown = e.task;
    for (auto& c : shown)
      if (c == '\n') c = ' ';
    if (shown.back() != '.') shown += '.';
    EXPECT_EQ(said[exercise_task_clip(e)], shown) << e.id;
  }
}


// What the child does is heard at once: a press anywhere cuts the task's prompt.
TEST(TaskPrompt, APressAnywhereCutsThePromptSoTheChildsOwnActionIsHeard) {
  GameWorld game;
  game.open_exercise(6, {.frames = 1});  // balloons: "Hledej písmenko" and the letter
  game.world.step(45);                   // the sentence is being said
  const task_prompt& prompt = *game.eng().first<task_prompt>();
  ASSERT_TRUE(game.eng().audio().is_playing(prompt.prompt_clip));
  game.world.press(1000, 1000);
  EXPECT_FALSE(game.eng().audio().is_playing(prompt.prompt_clip));
  game.world.release(1000, 1000);
  const std::int64_t after = game.eng().frame();
  game.world.step(200);
  for (const auto& p : game.eng().audio().started()) EXPECT_FALSE(p.frame >= after && p.name == prompt.named_clip);
}

}  // namespace
