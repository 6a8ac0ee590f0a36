// The real binary on the recorded plays of two children and of the sound's parts: the
// play and the start after it on one data folder, each child's file with its own results;
// a balloon play with the voice off speaks no clip and keeps every effect, and the reverse.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/sound_levels.h"
#include "engine/storage.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::string output;
};

GameRun play(const fs::path& dir, const std::string& script, const std::string& extra = "") {
  std::string command = "cd '" + dir.string() + "' && " + std::string(VRINDLA_BINARY) +
                        " --headless --seed 1 --display 1920x1080 " + extra + " --data-dir " + dir.string() +
                        " --script " + std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + script + " 2>&1";
  GameRun r;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return r;
}

void expect_shots(const fs::path& dir, const std::string& script, const GameRun& r) {
  EXPECT_EQ(r.code, 0) << script << "\n" << r.output;
  EXPECT_EQ(r.output.find("Missing "), std::string::npos) << script << "\n" << r.output;
  std::ifstream lines(fs::path(VRINDLA_SOURCE_DIR) / "tests/scripts" / script);
  int shots = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("shot ", 0) == 0) {
      ++shots;
      EXPECT_TRUE(fs::exists(dir / line.substr(5))) << script << ": " << line;
    }
  EXPECT_GE(shots, 4) << script;
}

double stored(const fs::path& dir, const std::string& file, const std::string& key) {
  engine::StorageLoad load = engine::ProtectedStorage(dir.string()).load(file);
  const engine::StoredValue* v = engine::find_entry(load.entries, key);
  return v ? std::get<double>(*v) : -100;
}

TEST(ProfilesBinary, TwoChildrenPlayAndTheNextStartKeepsTheirResultsApart) {
  test_support::TempDir dir;
  GameRun first = play(dir.path(), "profiles_16x9.script");
  expect_shots(dir.path(), "profiles_16x9.script", first);
  EXPECT_NE(first.output.find("Profiles: added 2"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("ACHIEV: add 4"), std::string::npos) << first.output;
  EXPECT_EQ(stored(dir.path(), "vrindla.dll", "achiev_4"), 1);
  EXPECT_EQ(stored(dir.path(), "vrindla_2.dll", "achiev_4"), 0);
  EXPECT_EQ(stored(dir.path(), "vrindla.dll", "set_volume"), 1);
  EXPECT_EQ(stored(dir.path(), "vrindla_2.dll", "set_volume"), 0);
  GameRun again = play(dir.path(), "profiles_restart_16x9.script");
  expect_shots(dir.path(), "profiles_restart_16x9.script", again);
}

// The clips a run's trace played once the child's save was read, of one part of the
// sound, in order. (The intro's opening sound comes before anyone's settings are known.)
std::vector<std::string> played(const std::string& output, zvuk_cast part) {
  std::vector<std::string> clips;
  const std::string mark = "sound: play ";
  std::size_t loaded = output.find("] LOAD\n");
  if (loaded == std::string::npos) loaded = output.find("PRVNI SPUSTENI");
  for (std::size_t at = output.find(mark, loaded); at != std::string::npos; at = output.find(mark, at + 1)) {
    std::size_t start = at + mark.size();
    std::string clip = output.substr(start, output.find(' ', start) - start);
    if (cast_klipu(clip) == part) clips.push_back(clip);
  }
  return clips;
}

TEST(ProfilesBinary, WithTheVoiceOffAPlaySpeaksNothingAndKeepsEveryEffectAndTheReverse) {
  auto run_with = [](const engine::StoredEntries& save) {
    test_support::TempDir dir;
    if (!save.empty()) engine::ProtectedStorage(dir.path().string()).save("vrindla.dll", save);
    GameRun r = play(dir.path(), "balloons_16x9.script", "--trace-sound");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Dokonceno na: 5"), std::string::npos) << r.output;
    return r.output;
  };
  std::string all = run_with({});
  std::string no_voice = run_with({{"zvuk_hlas", 0.0}});
  std::string no_effects = run_with({{"zvuk_efekty", 0.0}});
  ASSERT_FALSE(played(all, zvuk_cast::hlas).empty());
  ASSERT_FALSE(played(all, zvuk_cast::efekty).empty());
  for (const std::string& clip : played(no_voice, zvuk_cast::hlas)) ADD_FAILURE() << "speech played: " << clip;
  EXPECT_EQ(played(no_voice, zvuk_cast::efekty), played(all, zvuk_cast::efekty));
  for (const std::string& clip : played(no_effects, zvuk_cast::efekty)) ADD_FAILURE() << "effect played: " << clip;
  EXPECT_EQ(played(no_effects, zvuk_cast::hlas), played(all, zvuk_cast::hlas));
}

// Every clip of the tables belongs to the part a parent would expect: what the speech
// table makes is voice, the rest effects, the two tunes music.
TEST(ProfilesBinary, EverySpokenClipIsVoiceAndEveryOtherClipAnEffectOrMusic) {
  std::ifstream speech(fs::path(VRINDLA_SOURCE_DIR) / "assets/speech.txt");
  int voices = 0;
  for (std::string line; std::getline(speech, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string name = line.substr(0, line.find('\t'));
    EXPECT_EQ(cast_klipu(name), zvuk_cast::hlas) << name;
    ++voices;
  }
  EXPECT_GT(voices, 100);
  std::ifstream sounds(fs::path(VRINDLA_SOURCE_DIR) / "assets/sounds.txt");
  for (std::string line; std::getline(sounds, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string name = line.substr(0, line.find_first_of(" \t"));
    bool tune = name == "main_acustic" || name == "bt_music";
    EXPECT_EQ(cast_klipu(name), tune ? zvuk_cast::hudba : zvuk_cast::efekty) << name;
  }
}

}  // namespace
