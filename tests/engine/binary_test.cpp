// The real binary, headless, driven by scripts: exit codes and a screenshot with pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct RunResult {
  int code;
  std::string output;
};

RunResult run_game(const std::string& args, const std::string& cwd = ".") {
  std::string command = "cd '" + cwd + "' && " + std::string(VRINDLA_BINARY) + " --headless --seed 3 " + args + " 2>&1";
  RunResult r{-1, {}};
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return r;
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

// The recorded tournament: the binary plays it through the three rounds to the final arc
// with the same stars, and saves every screenshot.
TEST(Binary, TheRecordedTournamentReachesTheFinalArcWithEveryShot) {
  test_support::TempDir dir;
  std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/tournament_16x9.script";
  RunResult r = run_game("--seed 1 --display 1920x1080 --data-dir " + dir.path().string() + " --script " + script,
                         dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("Ziskano hvezdicek: 8"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Missing "), std::string::npos) << r.output;
  std::ifstream lines(script);
  int shots = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("shot ", 0) == 0) {
      ++shots;
      EXPECT_TRUE(std::filesystem::exists(dir.path() / line.substr(5))) << line;
    }
  EXPECT_GE(shots, 8);
}

}  // namespace
