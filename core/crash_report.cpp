#include "core/crash_report.h"

#include <memory>

#include "engine/failure.h"
#include "engine/https.h"
#include "engine/log.h"

crash_report_settings crash_report_defaults() {
  return crash_report_settings{engine::report_server(), engine::report_token(), {}};
}

std::string crash_report_body(const std::string& token, const std::string& long_message) {
  return "token=" + token + "&ex=" + "4" + " - " + long_message;
}

void install_crash_report(engine::Engine& e, crash_report_settings settings) {
  auto client = std::make_shared<engine::HttpsClient>(engine::HttpsOptions{settings.ca_file, 20});
  engine::Platform* platform = &e.platform();
  engine::install_failure_handler([settings, client, platform](const std::string& text, const std::string& long_message) {
    const std::string rule(62, '-');
    engine::log_line(rule);
    engine::log_line("Unhandled exception " + text);
    engine::log_line(rule);
    std::string body = crash_report_body(settings.token, long_message);
    if (settings.server.empty())
      engine::log_line("Crash report (no report server set): " + body);
    else
      client->post(settings.server + "/err-handler/?", body);
    platform->message_box("Vrindla", crash_apology);
    // The box is modal, so the report has usually gone by now; give it a moment more
    // before the program ends.
    client->wait_idle(5000);
  });
}
