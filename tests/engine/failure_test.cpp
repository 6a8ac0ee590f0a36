/*
 * Exercises the path from a caught or uncaught exception to the installed failure handler.
 * report_failure turns an exception pointer and a place into a short text and a long message,
 * hands both to the handler, and returns whether one was installed, even if that handler threw.
 * The handler is shared by the whole process, so the fixtures clear it around each test. Death
 * tests cover std::terminate in a child process, and the last tests wire the handler to an HTTPS
 * client and a local server.
 */
#include "engine/failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/https.h"
#include "engine/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tls_test_server.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

struct Report {
  std::string text;
  std::string long_message;
};

// Has no what() to read, so the report must fall back to a fixed text.
struct NotAStdException {};

// Each test starts and ends without a handler, whatever the test before it installed.
class FailureTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::install_failure_handler({}); }
  // The handlers installed by the fixtures capture this, so they must be gone before the fixture
  // is destroyed.
  void TearDown() override { engine::install_failure_handler({}); }

  void record_reports() {
    engine::install_failure_handler([this](const std::string& text, const std::string& long_message) {
      reports.push_back({text, long_message});
    });
  }

  std::vector<Report> reports;
};

TEST_F(FailureTest, WithoutHandlerNothingIsReported) {
  EXPECT_FALSE(engine::report_failure(std::make_exception_ptr(std::runtime_error("boom")), "update"));
}

TEST_F(FailureTest, HandlerGetsTheTextAndWhereItHappened) {
  record_reports();
  // The last case is a null exception_ptr. Rethrowing one is undefined behaviour, so it can't take
  // the same path as the others, yet the handler must still be called.
  const struct {
    const char* what;
    std::exception_ptr failure;
    std::string text;
  } cases[] = {
      {"runtime_error", std::make_exception_ptr(std::runtime_error("boom")), "boom"},
      {"logic_error", std::make_exception_ptr(std::out_of_range("index 7 of 3")), "index 7 of 3"},
      {"Czech text", std::make_exception_ptr(std::runtime_error("Žluťoučký kůň")), "Žluťoučký kůň"},
      {"int", std::make_exception_ptr(42), "unknown exception"},
      {"other type", std::make_exception_ptr(NotAStdException{}), "unknown exception"},
      {"no exception at all", std::exception_ptr(), "unknown exception"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    EXPECT_TRUE(engine::report_failure(c.failure, "update of controller_menu"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, c.text);
    // The long message is the text plus the place, as in "boom (in update of controller_menu)".
    EXPECT_EQ(reports[0].long_message, c.text + " (in update of controller_menu)");
  }
}

TEST_F(FailureTest, EmptyHandlerUninstalls) {
  record_reports();
  engine::install_failure_handler({});
  EXPECT_FALSE(engine::report_failure(std::make_exception_ptr(std::runtime_error("boom")), "update"));
  EXPECT_TRUE(reports.empty());
}

TEST_F(FailureTest, HandlerThatThrowsDoesNotEscape) {
  test_support::LogCapture log;
  engine::install_failure_handler([](const std::string&, const std::string&) {
    throw std::runtime_error("the report itself failed");
  });
  // The inner check also requires true: a handler that throws still counts as having been called.
  EXPECT_NO_THROW(EXPECT_TRUE(engine::report_failure(std::make_exception_ptr(std::runtime_error("boom")), "draw")));
  // An int isn't a std::exception, so a catch limited to that type would let it through.
  engine::install_failure_handler([](const std::string&, const std::string&) { throw 7; });
  EXPECT_NO_THROW(EXPECT_TRUE(engine::report_failure(std::make_exception_ptr(std::runtime_error("boom")), "draw")));
  // Each of the two failed handlers leaves one log line naming the place.
  EXPECT_EQ(log.count_containing({"draw"}), 2u);
}

void throw_kaboom() { throw std::runtime_error("kaboom"); }

// The handler writes to stderr, which is what a death test can see of the dying child.
void install_printing_handler() {
  engine::install_failure_handler([](const std::string& text, const std::string& long_message) {
    std::fprintf(stderr, "reported [%s] [%s]\n", text.c_str(), long_message.c_str());
    // The process aborts soon after, and abort need not flush stdio buffers.
    std::fflush(stderr);
  });
}

using FailureDeathTest = FailureTest;

TEST_F(FailureDeathTest, TerminateReportsOnceAndAborts) {
  // In this style the child starts the test binary afresh instead of carrying on from a bare fork,
  // which matters once threads may exist. The handlers are installed inside the death statements,
  // so the parent process keeps none.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        install_printing_handler();
        []() noexcept { throw_kaboom(); }();
      },
      HasSubstr("reported [kaboom] [kaboom (in terminate)]"));
  // Without an exception in flight there is nothing to take a text from, so the report reads
  // "unknown failure". In the case above, the exception leaving a noexcept function is still
  // current when terminate runs, which is how "kaboom" gets through.
  EXPECT_DEATH(
      {
        install_printing_handler();
        std::terminate();
      },
      HasSubstr("reported [unknown failure]"));
  // A handler that itself ends in std::terminate must not be called again.
  EXPECT_DEATH(
      {
        engine::install_failure_handler([](const std::string& text, const std::string&) {
          // Static, so that a second entry would print "call 2", the text the matcher below rules
          // out.
          static int calls = 0;
          std::fprintf(stderr, "call %d: %s\n", ++calls, text.c_str());
          std::fflush(stderr);
          std::terminate();
        });
        []() noexcept { throw_kaboom(); }();
      },
      AllOf(HasSubstr("call 1: kaboom"), Not(HasSubstr("call 2"))));
}

// The game's handler as it is meant to be wired: the report goes to the server as a form body.
class FailureReportTest : public FailureTest {
 protected:
  void install_reporting_handler(const std::string& url) {
    // url is copied because the handler outlives this call; client and token are reached through
    // this and need the fixture alive.
    engine::install_failure_handler([this, url](const std::string&, const std::string& long_message) {
      if (url.empty()) {
        engine::log_line("failure: no report server set, not sending: " + long_message);
        return;
      }
      client.post(url, "token=" + token + "&ex=4 - " + long_message);
    });
  }

  const std::string token = "12345678901";
  // Order matters here: the server is given the directory, and the client needs the server's
  // certificate file. Destruction runs backwards, so the client finishes while the server is still
  // up.
  test_support::TempDir dir;
  test_support::TlsTestServer server{dir.path()};
  engine::HttpsClient client{engine::HttpsOptions{server.certificate_file(), 10}};
  test_support::LogCapture log;
};

TEST_F(FailureReportTest, FailureIsPostedToTheServer) {
  install_reporting_handler(server.url("/err-handler/?"));
  ASSERT_TRUE(engine::report_failure(std::make_exception_ptr(std::runtime_error("Žluťoučký failure")), "update"));
  // post only queues the request, so the test waits up to 20 seconds for the exchange to end
  // before it looks at the server.
  ASSERT_TRUE(client.wait_idle(20000));

  std::vector<test_support::ReceivedRequest> received = server.requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, "/err-handler/?");
  EXPECT_EQ(received[0].body, "token=12345678901&ex=4 - Žluťoučký failure (in update)");
}

TEST_F(FailureReportTest, NoServerMeansNothingIsSent) {
  install_reporting_handler("");
  ASSERT_TRUE(engine::report_failure(std::make_exception_ptr(std::runtime_error("boom")), "update"));
  ASSERT_TRUE(client.wait_idle(20000));
  // Not even a connection may be opened; the failure shows up in the log instead.
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(log.count_containing({"not sending", "boom (in update)"}), 1u);
}

}  // namespace
