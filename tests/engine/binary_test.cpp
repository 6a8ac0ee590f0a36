// The real binary, headless, driven by scripts: exit codes and a screenshot with pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <vector>
#include <string>
#include <utility>

#include "engine/storage.h"
#include "tests/support/temp_dir.h"

namespace {

struct RunResult {
  int code;
  std::string output;
};

RunResult run_command(const std::string& command) {
  RunResult r{-1, {}};
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return r;
}

// `env`: variables set for the game's run ("VRINDLA_DAMAGE=0").
RunResult run_game(const std::string& args, const std::string& cwd = ".", const std::string& env = "") {
  return run_command("cd '" + cwd + "' && " + env + (env.empty() ? "" : " ") + std::string(VRINDLA_BINARY) +
                     " --headless --seed 3 " + args + " 2>&1");
}

// Runs the game on a script until the script's `shot` has made `marker`, then asks it to
// quit the way the system does: SIGTERM (a logout, a closed window's Alt+F4), SIGINT
// (Ctrl+C) or SIGHUP (the terminal it was started from closed).
RunResult run_game_then_terminate(const std::string& args, const std::filesystem::path& marker,
                                  const std::string& signal = "TERM") {
  std::string game = std::string(VRINDLA_BINARY) + " --headless --seed 3 " + args;
  return run_command("sh -c '" + game + " & p=$!; for i in $(seq 600); do [ -f " + marker.string() +
                     " ] && break; sleep 0.05; done; kill -" + signal + " $p; wait $p; echo exit=$?' 2>&1");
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
  const std::string data = "--data-dir " + dir.path().string() + " ";  // the user's own log stays as it is
  RunResult wrong_screen = run_game(data + "--script " + write(dir, "a.script", "wait 1\nexpect-screen menu\n"));
  EXPECT_EQ(wrong_screen.code, 3);
  EXPECT_NE(wrong_screen.output.find("line 2"), std::string::npos) << wrong_screen.output;

  RunResult malformed = run_game("--script " + write(dir, "b.script", "wait 1\ntap here\nwait 1000000\n"));
  EXPECT_EQ(malformed.code, 2);
  EXPECT_NE(malformed.output.find("line 2"), std::string::npos) << malformed.output;

  EXPECT_EQ(run_game(data + "--script " + write(dir, "c.script", "quit\nwait 100000000\n")).code, 0);
  RunResult folder = run_game(data + "--script " + dir.path().string());
  EXPECT_EQ(folder.code, 2);
  EXPECT_NE(folder.output.find("not a regular file"), std::string::npos) << folder.output;
  RunResult no_dir = run_game("--data-dir '' --script " + write(dir, "d.script", "quit\n"));
  EXPECT_EQ(no_dir.code, 2);
  EXPECT_NE(no_dir.output.find("--data-dir needs a folder"), std::string::npos) << no_dir.output;
  EXPECT_EQ(run_game(data + "--script " + write(dir, "e.script", "wait 1000000001\n")).code, 2);
  EXPECT_EQ(run_game("--display 12by9").code, 2);
  EXPECT_EQ(run_game("--seed").code, 2);
  // Past the numbers' range, or a display whose canvas would take gigabytes.
  for (const char* option : {"--seed 18446744073709551616", "--seed -1", "--display 64x16384", "--display 16384x64",
                             "--display 16384x16384", "--display 16385x1080"})
    EXPECT_EQ(run_game(data + option + " --script " + write(dir, "f.script", "quit\n")).code, 2) << option;
  EXPECT_EQ(run_game(data + "--seed 18446744073709551615 --script " + write(dir, "g.script", "quit\n")).code, 0);
  // A script file far larger or longer than any play.
  RunResult large = run_game(data + "--script " + write(dir, "h.script", std::string(4 * 1024 * 1024 + 1, ' ')));
  EXPECT_EQ(large.code, 2);
  EXPECT_NE(large.output.find("larger than"), std::string::npos) << large.output;
  RunResult longer = run_game(data + "--script " + write(dir, "i.script", std::string(1'000'001, '\n')));
  EXPECT_EQ(longer.code, 2);
  EXPECT_NE(longer.output.find("more than 1000000 lines"), std::string::npos) << longer.output;
}

// A second copy on the same data folder (a child starting the game again) leaves the
// folder to the first one: it asks it forward and ends with code 1, and the first one's
// log, save and run are as they were.
TEST(Binary, ASecondCopyOnTheSameDataFolderLeavesItToTheFirst) {
  test_support::TempDir dir;
  const std::string data = " --data-dir " + dir.path().string();
  const auto marker = dir.path() / "started.png";
  const std::string first = std::string(VRINDLA_BINARY) + " --headless --seed 3" + data + " --script " +
                            write(dir, "a.script", "wait 30\nshot " + marker.string() + "\nwait 100000000\n");
  std::string toggles;
  for (int k = 0; k < 1000; ++k) toggles += "tap 1790 100\nwait 2\n";  // the sound switch
  const std::string second =
      std::string(VRINDLA_BINARY) + " --headless --seed 3" + data + " --script " + write(dir, "b.script", "wait 220\n" + toggles);
  RunResult r = run_command("sh -c '" + first + " > " + (dir.path() / "first.out").string() + " & p=$!; for i in $(seq 600); do [ -f " +
                            marker.string() + " ] && break; sleep 0.05; done; " + second +
                            "; echo second=$?; sleep 0.5; kill -TERM $p; wait $p; echo first=$?' 2>&1");
  EXPECT_NE(r.output.find("second=1"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("first=0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("the game is already running on " + dir.path().string()), std::string::npos) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vrindla.dll"));  // nothing of the second copy was kept
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vrindla.previous.log"));  // nor its log
  const std::string log = read_bytes(dir.path() / "vrindla.log");
  EXPECT_NE(log.find("Controller: menu"), std::string::npos) << log;
  EXPECT_NE(log.find("Another copy was started on this data folder"), std::string::npos) << log;
  // Once the first has gone, the folder is free again.
  EXPECT_EQ(run_game(data + " --script " + write(dir, "c.script", "wait 5\n")).code, 0);
}

// What the game makes in a new data folder is its owner's only: the folders, the log.
// A folder at the edge of the system's path length with a damaged save in it starts at
// once (it once searched for a name to keep the save under for ever).
TEST(Binary, TheDataFolderIsPrivateAndALongPathDoesNotHangTheStart) {
  test_support::TempDir dir;
  const auto made = dir.path() / "new" / "vrindla";
  ASSERT_EQ(run_game("--data-dir " + made.string() + " --script " + write(dir, "a.script", "wait 5\n")).code, 0);
  for (const auto& folder : {dir.path() / "new", made})
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  EXPECT_EQ(std::filesystem::status(made / "vrindla.log").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  std::filesystem::path deep = dir.path();
  while (deep.string().size() + 201 + 10 < 4080) deep /= std::string(200, 'd');
  deep /= std::string(4080 - deep.string().size() - 1, 'e');
  std::filesystem::create_directories(deep);
  std::ofstream(deep / "vrindla.dll") << "damaged";
  const auto start = std::chrono::steady_clock::now();
  RunResult r = run_command("timeout 20 " + std::string(VRINDLA_BINARY) + " --headless --seed 3 --data-dir " + deep.string() +
                            " --script " + write(dir, "b.script", "wait 30\n") + " 2>&1");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_NE(r.output.find("could not be moved aside"), std::string::npos) << r.output;
  EXPECT_EQ(read_bytes(deep / "vrindla.dll"), "damaged");
}

// The settings screen of "Psaní písmenek" (exercise 5) from the main menu, with its
// "Ukázka psaní písmenka" box unticked.
const char* untick_writing_hint =
    "wait 220\ntap 1410 400\nwait 110\ntap 1410 190\nwait 110\ntap 1600 540\nwait 110\n"
    "expect-screen procvicovani_nastaveni\ntap 700 460\nwait 10\n";

double stored_number(const std::filesystem::path& dir, const std::string& key) {
  engine::StorageLoad file = engine::ProtectedStorage(dir.string()).load("vrindla.dll");
  const engine::StoredValue* v = engine::find_entry(file.entries, key);
  const double* d = v ? std::get_if<double>(v) : nullptr;
  return d ? *d : -1;
}

// A setting the parent saw applied survives the program being closed: while still on the
// settings screen, and after leaving it with Back (which is no save point of its own).
TEST(Binary, ASettingChangedThenClosedIsKeptAtTheNextStart) {
  struct Case {
    const char* after;
    const char* signal;
  };
  for (auto [after, signal] : {Case{"", "TERM"}, Case{"tap 460 940\nwait 110\nexpect-screen procvicovani_seznam\n", "TERM"},
                               Case{"", "HUP"}, Case{"", "INT"}}) {
    test_support::TempDir dir;
    auto marker = dir.path() / "changed.png";
    std::string script = std::string(untick_writing_hint) + after + "shot " + marker.string() + "\nwait 100000\n";
    RunResult r = run_game_then_terminate("--data-dir " + dir.path().string() + " --script " + write(dir, "s.script", script),
                                          marker, signal);
    EXPECT_NE(r.output.find("exit=0"), std::string::npos) << after << signal << "\n" << r.output;
    EXPECT_NE(r.output.find("SAVE"), std::string::npos) << after << signal << "\n" << r.output;
    EXPECT_NE(r.output.find(std::string("Quit: the system asked it to (SIG") + signal + "), exit code 0"), std::string::npos)
        << r.output;
    EXPECT_EQ(stored_number(dir.path(), "param_hnt"), 0) << after;

    // The next start loads it.
    RunResult next = run_game("--data-dir " + dir.path().string() + " --script " + write(dir, "n.script", "wait 30\n"));
    EXPECT_NE(next.output.find("LOAD"), std::string::npos) << next.output;
    EXPECT_EQ(next.output.find("PRVNI SPUSTENI"), std::string::npos) << next.output;
    EXPECT_EQ(stored_number(dir.path(), "param_hnt"), 0) << after;
  }
}

// Nothing is saved when nothing changed, and nothing before the save file was read: a
// quit during the intro must not overwrite the file with the start values.
TEST(Binary, AQuitWithNothingChangedWritesNothing) {
  test_support::TempDir dir;
  RunResult early = run_game("--data-dir " + dir.path().string() + " --script " + write(dir, "a.script", "wait 5\n"));
  EXPECT_EQ(early.output.find("SAVE"), std::string::npos) << early.output;
  RunResult later = run_game("--data-dir " + dir.path().string() + " --script " + write(dir, "b.script", "wait 300\n"));
  EXPECT_EQ(later.output.find("SAVE"), std::string::npos) << later.output;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vrindla.dll"));
}

// Relative paths on the command line and in a script start where the caller stands.
TEST(Binary, RelativePathsStartInTheCallersFolder) {
  test_support::TempDir dir;
  write(dir, "my.script", "wait 5\nshot here.png\nshot sub/there.png\n");
  RunResult r = run_game("--script my.script --data-dir mydata", dir.path().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "here.png")) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "sub" / "there.png")) << r.output;
  EXPECT_NE(r.output.find("Screenshot: " + (dir.path() / "here.png").string()), std::string::npos) << r.output;
  // The run's log lands in the data folder too; the run before it is kept beside it.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "mydata" / "vrindla.log"));
  run_game("--script my.script --data-dir mydata", dir.path().string());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "mydata" / "vrindla.previous.log"));
  std::ifstream log(dir.path() / "mydata" / "vrindla.log");
  std::string first;
  std::getline(log, first);
  EXPECT_FALSE(first.empty());

  RunResult missing = run_game("--script nothing.script", dir.path().string());
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.output.find("cannot read script " + (dir.path() / "nothing.script").string()), std::string::npos)
      << missing.output;
}

// A private X server for a windowed run: `command` runs with DISPLAY set to it and may stop
// it with `kill $x`. Empty when there is no Xvfb here.
std::string with_xvfb(const std::string& screen, const std::string& command) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return "";
  return "sh -c 'f=$(mktemp); Xvfb -displayfd 3 -nolisten tcp -screen 0 " + screen + " 3>$f 2>/dev/null & x=$!; " +
         "for i in $(seq 100); do [ -s $f ] && break; sleep 0.05; done; export DISPLAY=:$(cat $f); rm -f $f; " + command +
         "; kill $x 2>/dev/null; wait $x 2>/dev/null' 2>&1";
}

// The window opens with the desktop's own shape, so the canvas, which adapts to that
// shape, fills it: on a 5:4 desktop, a 5:4 window, no bars.
TEST(Binary, TheWindowHasTheDesktopsShape) {
  test_support::TempDir dir;
  std::string run = with_xvfb("1280x1024x24", std::string(VRINDLA_BINARY) + " --seed 3 --data-dir " + dir.path().string() +
                                                  " --script " + write(dir, "q.script", "wait 240\n"));
  if (run.empty()) GTEST_SKIP() << "no Xvfb";
  RunResult r = run_command(run);
  EXPECT_NE(r.output.find("display 1280x1024"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Resolution set: 1920:1536"), std::string::npos) << r.output;
  EXPECT_EQ(read_bytes(dir.path() / "window.txt"), "1088 870 0\n");
}

// The display library ends the process when its connection is lost: a setting changed
// just before is kept all the same.
TEST(Binary, ASettingIsKeptWhenTheDisplayIsLost) {
  test_support::TempDir dir;
  auto marker = dir.path() / "changed.png";
  std::string script = std::string(untick_writing_hint) + "shot " + marker.string() + "\nwait 100000\n";
  std::string run = with_xvfb("1920x1080x24", std::string(VRINDLA_BINARY) + " --seed 3 --display 1920x1080 --data-dir " +
                                                  dir.path().string() + " --script " + write(dir, "s.script", script) +
                                                  " & g=$!; for i in $(seq 2400); do [ -s " + marker.string() +
                                                  " ] && break; sleep 0.05; done; sleep 0.2; kill $x; wait $g");
  if (run.empty()) GTEST_SKIP() << "no Xvfb";
  RunResult r = run_command(run);
  EXPECT_NE(r.output.find("Quit: the display connection was lost"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("SAVE"), std::string::npos) << r.output;
  EXPECT_EQ(stored_number(dir.path(), "param_hnt"), 0);
}

TEST(Binary, WithoutADisplayAWindowedRunStopsAndSaysWhy) {
  test_support::TempDir dir;
  std::string quit = write(dir, "q.script", "quit\n");
  RunResult r = run_command("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(VRINDLA_BINARY) +
                            " --data-dir " + dir.path().string() + " --script " + quit + " 2>&1");
  EXPECT_NE(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("no display: use --headless, or run it in a desktop session"), std::string::npos) << r.output;
}

TEST(Binary, HelpAndVersionPrintAndSucceed) {
  for (const char* option : {"--help", "-h"}) {
    RunResult help = run_command(std::string(VRINDLA_BINARY) + " " + option + " 2>&1");
    EXPECT_EQ(help.code, 0) << option;
    for (const char* line : {"Usage: vrindla", "--data-dir DIR", "--script FILE", "--version"})
      EXPECT_NE(help.output.find(line), std::string::npos) << option << ": " << line;
  }
  RunResult version = run_command(std::string(VRINDLA_BINARY) + " --version 2>&1");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.output, std::string("vrindla ") + VRINDLA_VERSION + "\n");
  // A mistake is one line naming it, not the whole usage.
  struct Case {
    const char* args;
    const char* said;
  };
  for (auto [args, said] : {Case{"--colour blue", "vrindla: unknown option --colour; try --help\n"},
                            Case{"blue", "vrindla: unexpected argument blue; try --help\n"},
                            Case{"--display 12by9", "vrindla: --display needs WxH, e.g. 1920x1080; try --help\n"}}) {
    RunResult r = run_command(std::string(VRINDLA_BINARY) + " " + args + " 2>&1");
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.output, said) << args;
  }
}

// Every option the README's table lists is in --help too.
TEST(Binary, HelpListsEveryOptionOfTheReadme) {
  std::ifstream readme(std::string(VRINDLA_SOURCE_DIR) + "/README.md");
  std::string help = run_command(std::string(VRINDLA_BINARY) + " --help").output;
  int rows = 0;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| `-", 0) != 0) continue;
    ++rows;
    std::string cell = line.substr(2, line.find('|', 2) - 2);  // "`-h`, `--help` "
    std::size_t open = cell.find('`');
    while (open != std::string::npos) {
      std::size_t close = cell.find('`', open + 1);
      if (close == std::string::npos) break;
      std::string option = cell.substr(open + 1, std::min(close, cell.find(' ', open + 1)) - open - 1);
      EXPECT_NE(help.find(option), std::string::npos) << option;
      open = cell.find('`', close + 1);
    }
  }
  EXPECT_GE(rows, 10);
}

// The log is worth attaching to a report: the first line places the run, every line has
// its time, the layout is said once, the last line says how the run ended.
TEST(Binary, TheLogStartsWithTheRunAndEndsWithHowItQuit) {
  test_support::TempDir dir;
  RunResult r = run_game("--data-dir " + dir.path().string() + " --script " +
                         write(dir, "walk.script", "wait 220\ntap 1410 400\nwait 110\nkey back\nwait 110\n"));
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(dir.path() / "vrindla.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  for (const char* part : {"] Vrindla ", VRINDLA_VERSION, ", SDL 2.", ", renderer software", ", display 1920x1080"})
    EXPECT_NE(lines.front().find(part), std::string::npos) << part << " in " << lines.front();
  EXPECT_NE(lines.back().find("] Quit: the script ended, exit code 0"), std::string::npos) << lines.back();
  int layout = 0, screens = 0;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind("[", 0), 0u) << line;
    EXPECT_EQ(line.find("] "), 9u) << line;
    layout += line.find("Odskok od stredu") != std::string::npos;
    screens += line.find("Controller: ") != std::string::npos;
  }
  EXPECT_EQ(layout, 1);
  EXPECT_GE(screens, 3);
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

// Replays the recorded play `name` with the binary on a fresh data folder: it ends well,
// writes `end_line`, asks for no missing picture or clip, and saves every screenshot the
// script asks for (at least eight).
RunResult replay(const test_support::TempDir& dir, const std::string& name, const std::string& display,
                 const std::string& end_line) {
  std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + name + ".script";
  RunResult r = run_game("--seed 1 --display " + display + " --data-dir " + dir.path().string() + " --script " + script,
                         dir.path().string());
  EXPECT_EQ(r.code, 0) << name << "\n" << r.output;
  EXPECT_NE(r.output.find(end_line), std::string::npos) << name << "\n" << r.output;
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
  return r;
}

// The recorded plays replayed by the binary: the same seed and the same gestures reach the
// result panel with every star, and every screenshot the script asks for is saved. The
// achievement plays go on to the toast, the record book and a link behind the gate.
TEST(Binary, TheRecordedPlaysReachTheResultPanelWithEveryShot) {
  const std::pair<const char*, const char*> plays[] = {
      {"learning_16x9", "1920x1080"},     {"writing_16x9", "1920x1080"},     {"writing_strict_16x9", "1920x1080"},
      {"balloons_16x9", "1920x1080"},     {"composing_16x9", "1920x1080"},    {"curtain_16x9", "1920x1080"},
      {"stray_16x9", "1920x1080"},        {"search_16x9", "1920x1080"},       {"reading_16x9", "1920x1080"},
      {"cubes_16x9", "1920x1080"},        {"syllables_16x9", "1920x1080"},    {"memory_16x9", "1920x1080"},
      {"achievements_16x9", "1920x1080"}, {"achievements_4x3", "1440x1080"},  {"achievements_2x1", "2160x1080"},
      {"letter_map_16x9", "1920x1080"},   {"letter_map_4x3", "1440x1080"},    {"letter_map_2x1", "2160x1080"},
      // The marked letters (Č, Ř, Š, …, CH) ticked.
      {"balloons_hacky_16x9", "1920x1080"}, {"writing_hacky_16x9", "1920x1080"}};
  for (auto [name, display] : plays) {
    test_support::TempDir dir;
    RunResult r = replay(dir, name, display, "Dokonceno na: 5");
    if (std::string(name).rfind("achievements", 0) == 0) {
      EXPECT_NE(r.output.find("ACHIEV: add 4"), std::string::npos) << name << "\n" << r.output;
      EXPECT_NE(r.output.find("Link: https://"), std::string::npos) << name << "\n" << r.output;
    }
    if (std::string(name).rfind("letter_map", 0) == 0) {
      EXPECT_NE(r.output.find("Controller: mapa_pismen"), std::string::npos) << name << "\n" << r.output;
    }
  }
}

// A recorded story or tournament replayed by the binary: it reaches its end (the story's
// end screen, where its achievement is saved; the tournament's final arc with the same
// stars), with every screenshot the script asks for.
TEST(Binary, TheRecordedStoryAndTournamentReachTheirEndWithEveryShot) {
  const std::pair<const char*, const char*> plays[] = {{"story_16x9", "SAVE"}, {"tournament_16x9", "Ziskano hvezdicek: 8"}};
  for (auto [name, end_line] : plays) {
    test_support::TempDir dir;
    replay(dir, name, "1920x1080", end_line);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "vrindla.dll")) << name;
  }
}

// Plays joined by start-over lines run one after another in one process, each as if the
// game had just started on its own display and data folder: every screenshot equals the
// one its play makes alone, and a display that makes too large a canvas stops the run
// before its first frame.
TEST(Binary, PlaysJoinedByStartOverLookAsTheyDoAlone) {
  const std::pair<const char*, const char*> plays[] = {
      {"writing_strict_16x9", "1920x1080"}, {"menus_4x3", "1440x1080"}, {"menus_16x9", "1920x1080"}};
  test_support::TempDir joined;
  std::string script;
  for (auto [name, display] : plays) {
    std::ifstream in(std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + name + ".script");
    script += "start-over " + std::string(display) + " data/" + name + "\n";
    for (std::string line; std::getline(in, line);)
      if (line != "quit") script += line + "\n";
  }
  RunResult r = run_game("--seed 1 --data-dir first --script " + write(joined, "joined.script", script), joined.path().string());
  ASSERT_EQ(r.code, 0) << r.output;
  int shots = 0;
  for (auto [name, display] : plays) {
    test_support::TempDir alone;
    RunResult one = run_game("--seed 1 --display " + std::string(display) + " --data-dir data/" + name +
                                 " --script " + VRINDLA_SOURCE_DIR + "/tests/scripts/" + name + ".script",
                             alone.path().string());
    ASSERT_EQ(one.code, 0) << name << "\n" << one.output;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(alone.path() / "shots")) {
      if (entry.path().extension() != ".png") continue;
      ++shots;
      auto twin = joined.path() / std::filesystem::relative(entry.path(), alone.path());
      ASSERT_TRUE(std::filesystem::exists(twin)) << twin;
      EXPECT_EQ(read_bytes(entry.path()), read_bytes(twin)) << name << ": " << twin.filename();
    }
  }
  // The option the strict play ticked is in its folder only: the menus after it are as they are alone.
  EXPECT_TRUE(std::filesystem::exists(joined.path() / "data" / "writing_strict_16x9" / "vrindla.dll"));
  EXPECT_GE(shots, 20);
  RunResult thin = run_game("--script " + write(joined, "thin.script", "wait 1\nstart-over 16384x64 d\nwait 1\n"));
  EXPECT_EQ(thin.code, 2) << thin.output;
  EXPECT_NE(thin.output.find("line 2: start-over"), std::string::npos) << thin.output;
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

namespace {
// The clips a play started, in order (the "sound: play NAME ..." lines of --trace-sound).
std::vector<std::string> clips_played(const std::string& output) {
  std::vector<std::string> clips;
  std::istringstream lines(output);
  const std::string play = "sound: play ";
  for (std::string line; std::getline(lines, line);)
    if (auto at = line.find(play); at != std::string::npos) {
      const auto name = at + play.size();
      clips.push_back(line.substr(name, line.find(' ', name) - name));
    }
  return clips;
}
}  // namespace

// The sound switch silences music and effects, never speech. Every recorded exercise play
// and the tournament, replayed with the switch tapped off on the main menu (in the same
// frames, so the play stays the same), says every task prompt and every letter it said
// with the sound on; only music and effects are missing.
TEST(Binary, WithTheSoundSwitchOffEveryPlayStillSaysEveryPrompt) {
  const std::pair<const char*, const char*> plays[] = {
      {"learning", "Dokonceno na: 5"}, {"writing", "Dokonceno na: 5"},   {"balloons", "Dokonceno na: 5"},
      {"composing", "Dokonceno na: 5"}, {"curtain", "Dokonceno na: 5"},  {"stray", "Dokonceno na: 5"},
      {"search", "Dokonceno na: 5"},   {"reading", "Dokonceno na: 5"},   {"cubes", "Dokonceno na: 5"},
      {"syllables", "Dokonceno na: 5"}, {"memory", "Dokonceno na: 5"},   {"tournament", "Ziskano hvezdicek: 8"}};
  const std::set<std::string> effects_and_music = {"main_acustic", "bt_music", "click",  "true",   "false",
                                                   "ding_s",       "winner",   "winner_short", "achiev", "pup"};
  struct Run {
    test_support::TempDir on, off;
    std::future<RunResult> with, without;
  };
  auto start = [](const char* name) {
    auto run = std::make_unique<Run>();
    std::string script = std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/" + name + "_16x9.script";
    std::ifstream in(script);
    std::string text(std::istreambuf_iterator<char>(in), {});
    const std::string menu_wait = "\nwait 220\n";
    auto at = text.find(menu_wait);
    if (at == std::string::npos) return run;
    // A tap is three frames: the switch is tapped in the last three of the wait for the menu.
    text.replace(at, menu_wait.size(), "\nwait 217\ntap 1790 100\n");
    std::string switched = write(run->off, "off.script", text);
    const std::string args = "--seed 1 --display 1920x1080 --trace-sound --data-dir ";
    run->with = std::async(std::launch::async, run_game, args + run->on.path().string() + " --script " + script,
                           run->on.path().string(), "");
    run->without = std::async(std::launch::async, run_game,
                              args + run->off.path().string() + " --script " + switched, run->off.path().string(), "");
    return run;
  };
  std::unique_ptr<Run> next = start(plays[0].first);
  for (std::size_t p = 0; p < std::size(plays); ++p) {
    auto [name, end_line] = plays[p];
    SCOPED_TRACE(name);
    std::unique_ptr<Run> run = std::move(next);
    if (p + 1 < std::size(plays)) next = start(plays[p + 1].first);  // two plays at a time: the machine is shared
    ASSERT_TRUE(run->with.valid()) << "the script waits 220 frames for the menu";
    RunResult with = run->with.get(), without = run->without.get();
    ASSERT_EQ(with.code, 0) << with.output;
    ASSERT_EQ(without.code, 0) << without.output;
    EXPECT_NE(without.output.find(end_line), std::string::npos) << "the same play\n" << without.output;
    const std::vector<std::string> heard = clips_played(with.output), quiet = clips_played(without.output);
    ASSERT_FALSE(heard.empty()) << with.output;
    // What is left with the switch off is what was heard with it on, less music and effects.
    std::size_t k = 0;
    for (const std::string& clip : heard) {
      if (k < quiet.size() && quiet[k] == clip) {
        ++k;
        continue;
      }
      EXPECT_TRUE(effects_and_music.count(clip)) << clip << " was said with the sound on, not with it off";
    }
    EXPECT_EQ(k, quiet.size()) << "with the sound off, something was played that was not with it on";
    if (std::string(name) == "balloons") {
      EXPECT_EQ(std::count(quiet.begin(), quiet.end(), "hledej_pismenko"), 5);
    }
  }
}
