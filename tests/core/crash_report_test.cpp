// A failure that nothing handles: one report to the server, the apology to the parent.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "core/crash_report.h"
#include "engine/crash_note.h"
#include "engine/failure.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/silent_listener.h"
#include "tests/support/tls_test_server.h"

using namespace engine;

namespace {

struct thrower : Instance {
  void on_update() override { throw std::runtime_error("Žluťoučký kůň"); }
};

struct CrashReportTest : ::testing::Test {
  void TearDown() override { install_failure_handler({}); }
};

TEST_F(CrashReportTest, ReachesTheServerOnceWithTheExactBodyAndShowsTheApology) {
  test_support::TempDir dir;
  test_support::TlsTestServer server(dir.path());
  test_support::GameWorld game;
  install_crash_report(game.eng(), crash_report_settings{"https://127.0.0.1:" + std::to_string(server.port()),
                                                         "12345678901", server.certificate_file()});
  game.eng().create<thrower>(0, 0, 0);
  test_support::LogCapture log;
  try {
    game.world.step();
    FAIL() << "the failure should reach the frame loop";
  } catch (...) {
    EXPECT_TRUE(report_failure(std::current_exception(), "frame 2 on screen intro"));
  }
  ASSERT_TRUE(server.wait_for_requests(1, 10000));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/err-handler/?");
  EXPECT_EQ(requests[0].body, "token=12345678901&ex=4 - Žluťoučký kůň (in frame 2 on screen intro)");
  ASSERT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_EQ(game.world.backend.message_boxes[0], std::string("Vrindla: ") + crash_apology);
  auto lines = log.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(62, '-'));
  EXPECT_EQ(lines[1], "Unhandled exception Žluťoučký kůň");
  EXPECT_EQ(lines[2], std::string(62, '-'));
}

TEST_F(CrashReportTest, WithoutAServerTheReportIsOnlyLogged) {
  test_support::GameWorld game;
  install_crash_report(game.eng(), crash_report_settings{"", "12345678901", ""});
  test_support::LogCapture log;
  EXPECT_TRUE(report_failure(std::make_exception_ptr(std::runtime_error("boom")), "update"));
  EXPECT_EQ(log.count_containing({"Crash report", "token=12345678901&ex=4 - boom (in update)"}), 1u);
  EXPECT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_EQ(crash_report_defaults().token.size(), 11u);
}

// A server that accepts and never answers once kept a failed program alive for 25 s.
TEST_F(CrashReportTest, ASilentServerHoldsTheFailedProgramForTheDeadlineAtMost) {
  test_support::SilentListener silent;
  ASSERT_NE(silent.port(), 0);
  const auto start = std::chrono::steady_clock::now();
  {
    test_support::GameWorld game;
    install_crash_report(game.eng(), crash_report_settings{"https://127.0.0.1:" + std::to_string(silent.port()),
                                                           "12345678901", ""});
    test_support::LogCapture log;
    EXPECT_TRUE(report_failure(std::make_exception_ptr(std::runtime_error("boom")), "update"));
    EXPECT_EQ(game.world.backend.message_boxes.size(), 1u);
    install_failure_handler({});  // what exit does: the handler and its sender go
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::milliseconds(crash_report_deadline_ms + 1000));
}

// A segmentation fault ends the run with no chance to apologise: the note it leaves is
// found by the next start, which apologises then.
TEST_F(CrashReportTest, AFatalSignalLeavesANoteAndTheNextStartApologises) {
  test_support::TempDir dir;
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    install_crash_note(dir.path().string());
    crash_note_where(42, "procvicovani_playroom");
    ::raise(SIGSEGV);
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));  // the note changes nothing of how the run ends
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  ASSERT_TRUE(std::filesystem::exists(dir.path() / crash_note_name));

  test_support::GameWorld game;
  game.eng().set_data_dir(dir.path().string());
  test_support::LogCapture log;
  install_crash_report(game.eng(), crash_report_settings{"", "12345678901", ""});
  EXPECT_EQ(log.count_containing({"The last run crashed", "SIGSEGV", "frame 42", "screen procvicovani_playroom"}), 1u);
  ASSERT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_EQ(game.world.backend.message_boxes[0], std::string("Vrindla: ") + crash_apology);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / crash_note_name));

  // Once taken, the note is gone: the start after that is a quiet one.
  install_crash_report(game.eng(), crash_report_settings{"", "12345678901", ""});
  EXPECT_EQ(game.world.backend.message_boxes.size(), 1u);
}

// A failure before the game's screens are up (the handlers are the first thing a run
// installs) still leaves its report in the log and a note for the next start.
TEST_F(CrashReportTest, AFailureBeforeTheScreensStillLeavesAReportAndANote) {
  test_support::TempDir dir;
  const auto output = dir.path() / "child.out";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::FILE* out = std::freopen(output.c_str(), "w", stdout);
    (void)out;
    install_start_up_report(crash_report_settings{"", "12345678901", ""});
    set_crash_note_folder(dir.path().string());
    std::thread([] { throw std::runtime_error("before the screens"); }).join();  // nothing catches it
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  std::ifstream in(output);
  const std::string said(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(said.find("Unhandled exception before the screens"), std::string::npos) << said;
  EXPECT_NE(said.find("Crash report (no report server set): token=12345678901&ex=4 - before the screens"), std::string::npos)
      << said;
  ASSERT_TRUE(std::filesystem::exists(dir.path() / crash_note_name));

  test_support::GameWorld game;
  game.eng().set_data_dir(dir.path().string());
  install_crash_report(game.eng(), crash_report_settings{"", "12345678901", ""});
  ASSERT_EQ(game.world.backend.message_boxes.size(), 1u);  // the apology it could not show
  EXPECT_EQ(game.world.backend.message_boxes[0], std::string("Vrindla: ") + crash_apology);
}

}  // namespace
