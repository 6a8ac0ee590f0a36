#pragma once
// HTTPS POST of a text body without waiting for the answer. Requests run on one
// background worker thread; certificate verification is always on. libcurl is loaded at
// the first request; without it, each request fails with a logged line, as a failed send does.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct HttpsOptions {
  std::string ca_file;        // extra trusted certificate bundle (tests); empty = system store
  long timeout_seconds = 20;  // a report must never keep a closing program alive for long
  long connect_timeout_ms = 0;  // how long a connection may take to open; 0: the whole timeout
  // The libcurl file loaded at the first request; empty: the one the build was made against.
  std::string library{};
};

class HttpsClient {
 public:
  explicit HttpsClient(HttpsOptions options = {});
  ~HttpsClient();  // waits at most the timeout for requests already queued
  HttpsClient(const HttpsClient&) = delete;
  HttpsClient& operator=(const HttpsClient&) = delete;

  // Queues one POST of body (sent as application/x-www-form-urlencoded, as is) to url.
  // Only https:// addresses are sent; anything else is refused with a diagnostic line.
  void post(const std::string& url, const std::string& body);

  // Waits until every queued request has finished or failed; false on timeout.
  bool wait_idle(int timeout_ms);

 private:
  void worker_main();
  void send(const std::string& url, const std::string& body);
  HttpsOptions options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::pair<std::string, std::string>> queue_;
  int busy_ = 0;
  bool stopping_ = false;
  // Steady-clock ticks after which the closing client gives up; 0 while it is open.
  std::atomic<std::int64_t> stop_deadline_{0};
  std::thread worker_;
};

// The error-report server and token from the build settings ("" when none is set).
std::string report_server();
std::string report_token();

}  // namespace engine
