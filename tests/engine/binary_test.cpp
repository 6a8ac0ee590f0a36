// The real binary, headless, driven by scripts: exit codes and a screenshot with pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <vector>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct RunResult {
  int code;
  std::string output;
};

RunResult run_game(const std::string& args, const std::string& cwd = ".", const std::string& env = "") {
  std::string command = "cd '" + cwd + "' && " + env + (env.empty() ? "" : " ") + std::string(VRINDLA_BINARY) + " --headless --seed 3 " + args + " 2>&1";
  RunResult r{-1, {}};
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return r;
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string write(const test_support::TempDir& dir, const std::string& name, const std::string& text) {
  auto path = (dir.path() / name).string();
  std::ofstream(path) << text;
  return path;
}

TEST(Binary, AScriptSavesAScreenshotAndChecksTheScreen) {
  test_support::TempDir dir;
  auto shot = (dir.path() / "shots" / "demo.png").string();
  auto script = write(dir, "ok.script", "wait 60\nshot " + shot + "\nexpect-screen intro\nwait 200\nexpect-screen menu\n");
  RunResult r = run_game("--data-dir " + dir.path().string() + " --script " + script);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("Controller: menu"), std::string::npos) << r.output;
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 20000u);  // real pixels, not an empty picture
}

TEST(Binary, BadScriptsAndOptionsStopWithTheirCodes) {
  test_support::TempDir dir;
  RunResult wrong_screen = run_game("--script " + write(dir, "a.script", "wait 1\nexpect-screen menu\n"));
  EXPECT_EQ(wrong_screen.code, 3);
  EXPECT_NE(wrong_screen.output.find("line 2"), std::string::npos) << wrong_screen.output;

  RunResult malformed = run_game("--script " + write(dir, "b.script", "wait 1\ntap here\nwait 1000000\n"));
  EXPECT_EQ(malformed.code, 2);
  EXPECT_NE(malformed.output.find("line 2"), std::string::npos) << malformed.output;

  EXPECT_EQ(run_game("--script " + write(dir, "c.script", "quit\nwait 100000000\n")).code, 0);
  RunResult folder = run_game("--script " + dir.path().string());
  EXPECT_EQ(folder.code, 2);
  EXPECT_NE(folder.output.find("not a regular file"), std::string::npos) << folder.output;
  RunResult no_dir = run_game("--data-dir '' --script " + write(dir, "d.script", "quit\n"));
  EXPECT_EQ(no_dir.code, 2);
  EXPECT_NE(no_dir.output.find("--data-dir needs a folder"), std::string::npos) << no_dir.output;
  EXPECT_EQ(run_game("--script " + write(dir, "e.script", "wait 1000000001\n")).code, 2);
  EXPECT_EQ(run_game("--display 12by9").code, 2);
  EXPECT_EQ(run_game("--seed").code, 2);
}

// The menus walked end to end, at three display shapes, as tests/scripts/ describes.
TEST(Binary, TheMenuWalksReachEveryScreenAndBack) {
  for (auto [shape, display] : {std::pair{"16x9", "1920x1080"}, std::pair{"2x1", "2160x1080"}, std::pair{"4x3", "1440x1080"}}) {
    test_support::TempDir dir;
    std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/menus_" + shape + ".script";
    RunResult r = run_game("--display " + std::string(display) + " --data-dir " + dir.path().string() + " --script " + script,
                           dir.path().string());
    EXPECT_EQ(r.code, 0) << shape << "\n" << r.output;
    EXPECT_EQ(r.output.find("Missing "), std::string::npos) << shape << "\n" << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / shape / "menu.png")) << shape;
  }
}

TEST(Binary, TheExerciseScriptWalksTheListSettingsAndPicker) {
  test_support::TempDir dir;
  std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/exercises_16x9.script";
  RunResult r = run_game("--display 1920x1080 --data-dir " + dir.path().string() + " --script " + script, dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.find("Missing "), std::string::npos) << r.output;
  for (const char* shot : {"list_first_visit", "settings_3", "settings_5", "picker_5", "settings_1", "picker_1_refused",
                           "settings_9"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "exercises" / (std::string(shot) + ".png"))) << shot;
}

// The recorded plays replayed by the binary: the same seed and the same gestures reach the
// result panel with every star, and every screenshot the script asks for is saved.
TEST(Binary, TheRecordedPlaysReachTheResultPanelWithEveryShot) {
  for (const char* name : {"learning", "writing", "balloons"}) {
    test_support::TempDir dir;
    std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + name + "_16x9.script";
    RunResult r = run_game("--seed 1 --display 1920x1080 --data-dir " + dir.path().string() + " --script " + script,
                           dir.path().string());
    EXPECT_EQ(r.code, 0) << name << "\n" << r.output;
    EXPECT_NE(r.output.find("Dokonceno na: 5"), std::string::npos) << name << "\n" << r.output;
    EXPECT_EQ(r.output.find("Missing "), std::string::npos) << name << ": every picture and clip asked for exists\n"
                                                           << r.output;
    std::ifstream lines(script);
    int shots = 0;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("shot ", 0) == 0) {
        ++shots;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / line.substr(5))) << name << ": " << line;
      }
    EXPECT_GE(shots, 8) << name;
  }
}

// Damage tracking changes what is drawn, never what is seen: every screenshot of the
// recorded plays, drawn over the frames before it, equals the one drawn whole.
TEST(Binary, TheRecordedPlaysLookTheSameWithAndWithoutDamageTracking) {
  struct Play {
    std::string name;
    test_support::TempDir on, off;
    std::future<RunResult> tracked, whole;
  };
  std::vector<std::unique_ptr<Play>> plays;
  for (const char* name : {"learning", "writing", "balloons", "menus"}) {
    auto& p = *plays.emplace_back(std::make_unique<Play>());
    p.name = name;
    std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + name + "_16x9.script";
    std::string args = "--seed 1 --display 1920x1080 --script " + script + " --data-dir ";
    // Both draw every third frame as a window would, so frames are drawn over frames;
    // one draws only what changed, the other every frame whole.
    p.tracked = std::async(std::launch::async, run_game, args + p.on.path().string(), p.on.path().string(),
                           "VRINDLA_RENDER_EVERY=3");
    p.whole = std::async(std::launch::async, run_game, args + p.off.path().string(), p.off.path().string(),
                         "VRINDLA_RENDER_EVERY=3 VRINDLA_DAMAGE=0");
  }
  for (auto& play : plays) {
    Play& p = *play;
    RunResult tracked = p.tracked.get(), whole = p.whole.get();
    ASSERT_EQ(tracked.code, 0) << p.name << "\n" << tracked.output;
    ASSERT_EQ(whole.code, 0) << p.name << "\n" << whole.output;
    int shots = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(p.off.path())) {
      if (entry.path().extension() != ".png") continue;
      ++shots;
      auto twin = p.on.path() / std::filesystem::relative(entry.path(), p.off.path());
      ASSERT_TRUE(std::filesystem::exists(twin)) << twin;
      EXPECT_EQ(read_bytes(entry.path()), read_bytes(twin)) << p.name << ": " << twin.filename();
    }
    EXPECT_GE(shots, 5) << p.name;
  }
}

}  // namespace
