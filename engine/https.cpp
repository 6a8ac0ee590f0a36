#include "engine/https.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/https_address.h"
#include "engine/log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t now_ticks() { return static_cast<std::int64_t>(Clock::now().time_since_epoch().count()); }

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] {
    CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) log_line(std::string("https: curl_global_init failed: ") + curl_easy_strerror(code));
  });
}

std::size_t discard_answer(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// Called by curl while a transfer runs; a nonzero return aborts it. Lets the destructor
// cut a slow request short once its own deadline has passed.
int check_deadline(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* deadline = static_cast<const std::atomic<std::int64_t>*>(user);
  std::int64_t limit = deadline->load();
  return limit != 0 && now_ticks() >= limit ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpsClient::HttpsClient(HttpsOptions options) : options_(std::move(options)) {
  init_curl_once();
  worker_ = std::thread([this] { worker_main(); });
}

HttpsClient::~HttpsClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    auto deadline = Clock::now() + std::chrono::seconds(options_.timeout_seconds);
    stop_deadline_.store(static_cast<std::int64_t>(deadline.time_since_epoch().count()));
  }
  wake_.notify_all();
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
  return idle_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                        [this] { return queue_.empty() && busy_ == 0; });
}

void HttpsClient::worker_main() {
  for (;;) {
    std::pair<std::string, std::string> request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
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
      --busy_;
    }
    idle_.notify_all();
  }
}

void HttpsClient::send(const std::string& url, const std::string& body) {
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    log_line("https: cannot start a request to " + address_host(url));
    return;
  }
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
  // An empty Expect stops curl from waiting for a "100 Continue" the server may never send.
  // Appending returns the same head, or null (list unchanged) when out of memory.
  if (headers) curl_slist_append(headers.get(), "Expect:");
  char error[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.ca_file.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options_.ca_file.c_str());
  // While closing, a request only gets what is left of the closing deadline.
  long timeout_ms = options_.timeout_seconds * 1000;
  if (std::int64_t limit = stop_deadline_.load(); limit != 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration(limit - now_ticks()));
    timeout_ms = std::max(1L, std::min(timeout_ms, static_cast<long>(left.count())));
  }
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout_ms);
  const long connect_ms = options_.connect_timeout_ms > 0 ? std::min(options_.connect_timeout_ms, timeout_ms) : timeout_ms;
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connect_ms);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard_answer);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, check_deadline);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop_deadline_);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

  CURLcode code = curl_easy_perform(h);
  if (code != CURLE_OK) {
    log_line("https: POST to " + address_host(url) + " failed: " +
             (error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(code))));
    return;
  }
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status >= 300) {
    log_line("https: POST to " + address_host(url) + " answered with status " + std::to_string(status));
  }
}

std::string report_server() { return VRINDLA_REPORT_SERVER; }
std::string report_token() { return VRINDLA_REPORT_TOKEN; }

}  // namespace engine
