/*
 * Runs HttpsClient against local servers to pin down delivery, certificate checking, address
 * filtering and shutdown. post queues a request, wait_idle blocks until the queue is done or its
 * time is up and tells which, and the destructor delivers what is left within a limit. Results are
 * read from two sides: what the server received and what the client logged.
 */
#include "engine/https.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "tests/support/log_capture.h"
#include "tests/support/silent_listener.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tls_test_server.h"

namespace {

using engine::HttpsClient;
using engine::HttpsOptions;

constexpr char kPath[] = "/err-handler/?";
// Spaces and multi-byte UTF-8 letters are included so that any re-encoding on the way would break
// the comparison.
constexpr char kBody[] = "token=12345678901&ex=4 - Žluťoučký failure (in update)";
constexpr int kWaitMs = 20000;

class HttpsTest : public ::testing::Test {
 protected:
  // Trusts the test server's own certificate, with a timeout of ten seconds.
  HttpsOptions trusting() const { return HttpsOptions{server.certificate_file(), 10}; }

  // Declared before the server, which is given its path, and so destroyed after it.
  test_support::TempDir dir;
  test_support::TlsTestServer server{dir.path()};
  test_support::LogCapture log;
};

TEST_F(HttpsTest, PostArrivesOnceWithTheExactBody) {
  HttpsClient client(trusting());
  client.post(server.url(kPath), kBody);
  ASSERT_TRUE(client.wait_idle(kWaitMs));
  ASSERT_TRUE(server.wait_for_requests(1, kWaitMs));

  std::vector<test_support::ReceivedRequest> received = server.requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, kPath);
  EXPECT_EQ(received[0].body, kBody);
  EXPECT_EQ(received[0].content_type, "application/x-www-form-urlencoded");
  EXPECT_EQ(server.connections(), 1);
  // A post that succeeds leaves no log line mentioning https.
  EXPECT_EQ(log.count_containing({"https"}), 0u);
}

TEST_F(HttpsTest, QueuedPostsAllArriveInOrderBeforeIdle) {
  HttpsClient client(trusting());
  // The empty body must still arrive as a request of its own, and the "&end=1" after 5000 bytes
  // would be missing if a long body were cut.
  const std::vector<std::string> bodies = {"first", "", std::string(5000, 'x') + "&end=1", "last"};
  for (const std::string& body : bodies) client.post(server.url(kPath), body);
  ASSERT_TRUE(client.wait_idle(kWaitMs));

  // wait_idle only returns once every answer is in, so the server has seen them all.
  std::vector<test_support::ReceivedRequest> received = server.requests();
  ASSERT_EQ(received.size(), bodies.size());
  for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(received[i].body, bodies[i]) << i;
}

TEST_F(HttpsTest, DestructorDeliversWhatIsQueued) {
  {
    HttpsClient client(trusting());
    client.post(server.url(kPath), "one");
    client.post(server.url(kPath), "two");
  }
  // Read without waiting: the client's destructor at the end of the block must already have seen
  // both posts through.
  ASSERT_EQ(server.requests().size(), 2u);
}

// The server's certificate is checked against the system store and then against an unrelated
// certificate, and must fail both times.
TEST_F(HttpsTest, UntrustedCertificateIsRefused) {
  test_support::TempDir other_dir;
  test_support::TlsTestServer other(other_dir.path());
  const struct {
    const char* what;
    std::string ca_file;
  } cases[] = {
      {"system store only", ""},
      {"another server's certificate", other.certificate_file()},
  };
  int connections_before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t failures_before = log.count_containing({"https", "failed"});
    {
      HttpsClient client(HttpsOptions{c.ca_file, 10});
      client.post(server.url(kPath), kBody);
      // A failed request also leaves the queue, so the client becomes idle although nothing was
      // delivered.
      EXPECT_TRUE(client.wait_idle(kWaitMs));
    }
    // The client did reach the server and then gave up in the handshake.
    EXPECT_GT(server.connections(), connections_before);
    connections_before = server.connections();
    EXPECT_TRUE(server.requests().empty());
    // Exactly one more failure line per case, so a single post is not reported twice.
    EXPECT_EQ(log.count_containing({"https", "failed"}), failures_before + 1);
  }
}

TEST_F(HttpsTest, NonHttpsAddressesSendNothing) {
  const std::string port = std::to_string(server.port());
  HttpsClient client(trusting());
  const std::string urls[] = {
      "http://127.0.0.1:" + port + kPath,
      "ftp://127.0.0.1:" + port + kPath,
      "127.0.0.1:" + port + kPath,
      "",
      "https://",
  };
  for (const std::string& url : urls) client.post(url, kBody);
  EXPECT_TRUE(client.wait_idle(kWaitMs));
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(log.count_containing({"https", "refusing"}), std::size(urls));
}

TEST(HttpsClosing, StalledServerDoesNotHoldTheProgramLong) {
  test_support::SilentListener silent;
  ASSERT_NE(silent.port(), 0);
  test_support::LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  {
    HttpsClient client(HttpsOptions{"", 2});
    for (int i = 0; i < 5; ++i) client.post("https://127.0.0.1:" + std::to_string(silent.port()) + "/", "x");
    // 200 ms is well short of the two-second timeout, so the requests must still be pending when
    // the block ends and the destructor takes over.
    EXPECT_FALSE(client.wait_idle(200));
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Five requests at two seconds each would take ten; closing has one timeout in total.
  EXPECT_LT(elapsed, std::chrono::seconds(7));
  EXPECT_GE(log.count_containing({"https"}), 1u);
}

TEST(HttpsSettings, BuildSettingsAreAvailable) {
  // The token identifies the app to the report server: eleven digits.
  const std::string token = engine::report_token();
  EXPECT_EQ(token.size(), 11u);
  EXPECT_EQ(token.find_first_not_of("0123456789"), std::string::npos);
  const std::string server = engine::report_server();
  // An empty address is allowed and means no server is set; otherwise rfind from position 0 checks
  // that it starts with https.
  EXPECT_TRUE(server.empty() || server.rfind("https://", 0) == 0) << server;
}

}  // namespace
