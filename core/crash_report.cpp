#include "core/crash_report.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/crash_note.h"
#include "engine/failure.h"
#include "engine/https.h"
#include "engine/log.h"

crash_report_settings crash_report_defaults() {
  return crash_report_settings{engine::report_server(), engine::report_token(), {}};
}

std::string crash_report_body(const std::string& token, const std::string& long_message) {
  return "token=" + token + "&ex=" + "4" + " - " + long_message;
}

namespace {

// The handler: the report, the apology on `platform` (none before the game has one).
engine::FailureHandler report_handler(const crash_report_settings& settings, engine::Platform* platform) {
  // The whole report, queueing, connecting and sending, has crash_report_deadline_ms;
  // a server that accepts and never answers must not keep a failed program alive.
  auto client = std::make_shared<engine::HttpsClient>(
      engine::HttpsOptions{settings.ca_file, crash_report_deadline_ms / 1000, crash_report_connect_ms});
  return [settings, client, platform](const std::string& text, const std::string& long_message) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(crash_report_deadline_ms);
    const std::string rule(62, '-');
    engine::log_line(rule);
    engine::log_line("Unhandled exception " + text);
    engine::log_line(rule);
    std::string body = crash_report_body(settings.token, long_message);
    if (settings.server.empty())
      engine::log_line("Crash report (no report server set): " + body);
    else
      client->post(settings.server + "/err-handler/?", body);
    // The box is modal and keeps its own window alive; the report goes meanwhile, and
    // afterwards only what is left of its deadline is waited for.
    if (platform) {
      platform->message_box("Vrindla", crash_apology);
      engine::crash_note_apology_shown();
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() > 0) client->wait_idle(static_cast<int>(left.count()));
  };
}

}  // namespace

void install_start_up_report(crash_report_settings settings) {
  engine::install_crash_note("");
  engine::install_failure_handler(report_handler(settings, nullptr));
}

void install_crash_report(engine::Engine& e, crash_report_settings settings) {
  engine::Platform* platform = &e.platform();
  // A run that ended on a fatal signal could not apologise; this start does it.
  if (std::optional<engine::CrashNote> note = engine::take_crash_note(e.data_dir())) {
    engine::log_line("The last run crashed: " + note->text);
    if (!note->apology_shown) platform->message_box("Vrindla", crash_apology);
  }
  engine::install_failure_handler(report_handler(settings, platform));
}
