// The report sender of the browser build: the page's own fetch instead of curl and a
// worker thread. The page cannot be kept waiting, so nothing here blocks: a request
// runs while the game goes on, and fetch's keepalive lets it finish when the page closes.
#include <emscripten.h>

#include "engine/https.h"
#include "engine/https_address.h"
#include "engine/log.h"

namespace {

// The page drops a request still running after timeout_ms; failures go to the console,
// where the page's log lines go.
EM_JS(void, fetch_post, (const char* url, const char* body, double timeout_ms, const char* host), {
  const address = UTF8ToString(url), text = UTF8ToString(body), shown = UTF8ToString(host);
  const control = new AbortController();
  const timer = setTimeout(() => control.abort(), timeout_ms);
  fetch(address, {
    method: 'POST', body: text, keepalive: text.length < 60000, signal: control.signal, credentials: 'omit',
    headers: {'Content-Type': 'application/x-www-form-urlencoded'}
  }).then((answer) => {
    if (answer.status < 200 || answer.status >= 300) out('https: POST to ' + shown + ' answered with status ' + answer.status);
  }).catch((e) => {
    out('https: POST to ' + shown + ' failed: ' + (control.signal.aborted ? 'timed out' : e.message));
  }).finally(() => clearTimeout(timer));
});

}  // namespace

namespace engine {

HttpsClient::HttpsClient(HttpsOptions options) : options_(std::move(options)) {}

HttpsClient::~HttpsClient() = default;

void HttpsClient::post(const std::string& url, const std::string& body) {
  if (!is_https_address(url)) {
    log_line("https: refusing to send to a non-https address: \"" + address_host(url) + "\"");
    return;
  }
  fetch_post(url.c_str(), body.c_str(), static_cast<double>(options_.timeout_seconds) * 1000.0, address_host(url).c_str());
}

// The page cannot wait: a request goes on by itself, bounded by its own timeout.
bool HttpsClient::wait_idle(int) { return true; }

void HttpsClient::worker_main() {}
void HttpsClient::send(const std::string&, const std::string&) {}

std::string report_server() { return VRINDLA_REPORT_SERVER; }
std::string report_token() { return VRINDLA_REPORT_TOKEN; }

}  // namespace engine
