/*
 * Sends text bodies by HTTPS POST from one worker thread, so the caller only pays for putting a
 * request in a queue. post() queues the address and body under mutex_ and wakes worker_main(),
 * which takes requests in order and hands each to send() with the lock released. send() builds a
 * fresh curl handle through a table of function pointers filled at the first request, and its
 * failures end as log lines. Closing sets stop_deadline_, which the worker loop, the timeout
 * calculation and curl's progress callback all read, so one deadline covers the whole remaining
 * queue.
 */
#include "engine/https.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "engine/https_address.h"
#include "engine/log.h"
#include "engine/shared_library.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t now_ticks() { return static_cast<std::int64_t>(Clock::now().time_since_epoch().count()); }

// The functions of libcurl a request needs. The library (with the TLS, Kerberos and LDAP
// libraries it brings, some 30 in all) is loaded at the first request, not at start-up:
// most runs never send one.
struct Curl {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  std::string error;  // why it cannot be used; "" when it can
};

// Each library file is loaded and started once for the whole process.
const Curl& curl_library(const std::string& file) {
  static std::mutex mutex;
  static std::map<std::string, Curl> loaded;
  std::lock_guard lock(mutex);
  if (auto found = loaded.find(file); found != loaded.end()) return found->second;
  // The entry is made before loading, so a failed load is remembered too: later requests get the
  // same error without another try. Map entries never move, so the returned reference stays good
  // after the lock is released.
  Curl& c = loaded[file];
  SharedLibrary library(file);
  library.bind(c.global_init, "curl_global_init");
  library.bind(c.easy_strerror, "curl_easy_strerror");
  library.bind(c.easy_init, "curl_easy_init");
  library.bind(c.easy_cleanup, "curl_easy_cleanup");
  library.bind(c.easy_setopt, "curl_easy_setopt");
  library.bind(c.easy_perform, "curl_easy_perform");
  library.bind(c.easy_getinfo, "curl_easy_getinfo");
  library.bind(c.slist_append, "curl_slist_append");
  library.bind(c.slist_free_all, "curl_slist_free_all");
  c.error = library.error();
  if (c.error.empty()) {
    CURLcode code = c.global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) log_line(std::string("https: curl_global_init failed: ") + c.easy_strerror(code));
  }
  return c;
}

// Claims every byte as consumed, since curl fails the transfer on any other count. Without a write
// function curl would print the answer to standard output.
std::size_t discard_answer(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// Called by curl while a transfer runs; a nonzero return aborts it. Lets the destructor
// cut a slow request short once its own deadline has passed.
int check_deadline(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* deadline = static_cast<const std::atomic<std::int64_t>*>(user);
  std::int64_t limit = deadline->load();
  // A limit of 0 means the client is still open, so only the transfer's own timeout applies.
  return limit != 0 && now_ticks() >= limit ? 1 : 0;
}

struct CurlDeleter {
  const Curl* c;
  void operator()(CURL* curl) const { c->easy_cleanup(curl); }
};
struct HeaderListDeleter {
  const Curl* c;
  void operator()(curl_slist* list) const { c->slist_free_all(list); }
};

}  // namespace

HttpsClient::HttpsClient(HttpsOptions options) : options_(std::move(options)) {
  // The thread starts in the body, once the queue, mutex and flags it uses are initialised.
  worker_ = std::thread([this] { worker_main(); });
}

HttpsClient::~HttpsClient() {
  {
    // Both values are set under the mutex, so the worker cannot miss the change between testing
    // its wait condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    auto deadline = Clock::now() + std::chrono::seconds(options_.timeout_seconds);
    stop_deadline_.store(static_cast<std::int64_t>(deadline.time_since_epoch().count()));
  }
  wake_.notify_all();
  // The worker uses the members until it returns, so they may only be destroyed after the join.
  worker_.join();
}

void HttpsClient::post(const std::string& url, const std::string& body) {
  if (!is_https_address(url)) {
    log_line("https: refusing to send to a non-https address: \"" + address_host(url) + "\"");
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(url, body);
  }
  wake_.notify_one();
}

bool HttpsClient::wait_idle(int timeout_ms) {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the request being sent has already left it and is counted in
  // busy_. Dropped requests count as finished.
  return idle_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                        [this] { return queue_.empty() && busy_ == 0; });
}

void HttpsClient::worker_main() {
  for (;;) {
    std::pair<std::string, std::string> request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Tests the queue rather than stopping_, so requests queued before closing still get their
      // turn until the deadline.
      if (queue_.empty()) return;  // stopping, nothing left
      std::int64_t limit = stop_deadline_.load();
      if (limit != 0 && now_ticks() >= limit) {
        std::size_t dropped = queue_.size();
        queue_.clear();
        lock.unlock();
        idle_.notify_all();
        log_line("https: closing, " + std::to_string(dropped) + " unsent request(s) dropped");
        return;
      }
      request = std::move(queue_.front());
      queue_.pop_front();
      // Raised under the same lock as the pop, so wait_idle() cannot see an empty queue and no
      // work while a request is in hand.
      ++busy_;
    }
    // Nothing may escape the worker: an exception here would end the whole program.
    try {
      send(request.first, request.second);
    } catch (...) {
      log_line("https: a request could not be prepared");
    }
    {
      std::lock_guard lock(mutex_);
      // Reached after an exception as well; otherwise wait_idle() would time out from then on.
      --busy_;
    }
    idle_.notify_all();
  }
}

void HttpsClient::send(const std::string& url, const std::string& body) {
  const Curl& c = curl_library(options_.library.empty() ? VRINDLA_CURL_LIBRARY : options_.library);
  if (!c.error.empty()) {
    log_line("https: POST to " + address_host(url) + " failed: " + c.error);
    return;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(c.easy_init(), CurlDeleter{&c});
  if (!curl) {
    log_line("https: cannot start a request to " + address_host(url));
    return;
  }
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(
      c.slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), HeaderListDeleter{&c});
  // An empty Expect stops curl from waiting for a "100 Continue" the server may never send.
  // Appending returns the same head, or null (list unchanged) when out of memory.
  if (headers) c.slist_append(headers.get(), "Expect:");
  // Starts empty, so a failure for which curl writes no detail falls back to the general text for
  // its code.
  char error[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  c.easy_setopt(h, CURLOPT_URL, url.c_str());
  c.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  c.easy_setopt(h, CURLOPT_POST, 1L);
  // curl keeps this pointer without copying, so the body must outlive the transfer; worker_main()
  // holds it until send() returns. The explicit size lets it contain zero bytes.
  c.easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  c.easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  c.easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  c.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  c.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.ca_file.empty()) c.easy_setopt(h, CURLOPT_CAINFO, options_.ca_file.c_str());
  // While closing, a request only gets what is left of the closing deadline.
  long timeout_ms = options_.timeout_seconds * 1000;
  if (std::int64_t limit = stop_deadline_.load(); limit != 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration(limit - now_ticks()));
    // With a 20 second timeout and 3 seconds left this gives 3000. A deadline already passed gives
    // 1, because curl takes 0 as no limit at all.
    timeout_ms = std::max(1L, std::min(timeout_ms, static_cast<long>(left.count())));
  }
  c.easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout_ms);
  // A connect limit of 5000 with 3000 left becomes 3000. An unset one takes the whole timeout, as
  // passing 0 would select curl's own default.
  const long connect_ms = options_.connect_timeout_ms > 0 ? std::min(options_.connect_timeout_ms, timeout_ms) : timeout_ms;
  c.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connect_ms);
  // Keeps curl from using signals for its timeouts, which do not suit a thread other than the main
  // one.
  c.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  c.easy_setopt(h, CURLOPT_WRITEFUNCTION, discard_answer);
  // curl calls the progress function only while progress is switched on.
  c.easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  c.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, check_deadline);
  c.easy_setopt(h, CURLOPT_XFERINFODATA, &stop_deadline_);
  c.easy_setopt(h, CURLOPT_ERRORBUFFER, error);

  CURLcode code = c.easy_perform(h);
  if (code != CURLE_OK) {
    log_line("https: POST to " + address_host(url) + " failed: " +
             (error[0] != '\0' ? std::string(error) : std::string(c.easy_strerror(code))));
    return;
  }
  long status = 0;
  c.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // A transfer that completes with an error status still counts as CURLE_OK, so the status needs
  // its own check. Redirects are not followed and are logged here too.
  if (status < 200 || status >= 300) {
    log_line("https: POST to " + address_host(url) + " answered with status " + std::to_string(status));
  }
}

std::string report_server() { return VRINDLA_REPORT_SERVER; }
std::string report_token() { return VRINDLA_REPORT_TOKEN; }

}  // namespace engine
