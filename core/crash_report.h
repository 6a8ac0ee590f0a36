#pragma once
// The crash report: one HTTPS POST to the error-report server, and an apology to the
// child's parent, when a failure reaches nothing that handles it.
#include <string>

#include "engine/engine.h"

struct crash_report_settings {
  std::string server;   // https://host[:port]; empty: the report is only logged
  std::string token;    // 11 digits
  std::string ca_file;  // extra trusted certificates (tests)
};

// A report gets this long in all, and this long to connect.
inline constexpr int crash_report_deadline_ms = 2000;
inline constexpr long crash_report_connect_ms = 1000;

// The build's settings.
crash_report_settings crash_report_defaults();

// The report body exactly as the server expects it: not encoded.
std::string crash_report_body(const std::string& token, const std::string& long_message);

inline constexpr const char* crash_apology =
    "Omlouváme se, ale vaše zařízení aktuálně nepodporuje použitou funkci. Na řešení se pracuje. Problém by měl "
    "být vyřešen v další aktualizaci.";

// Installs the handler for failures nothing else handles; it reports through `e`'s platform.
// A crash note left by a previous run that died on a fatal signal is logged and taken
// away, and the apology that run could not show is shown now.
void install_crash_report(engine::Engine& e, crash_report_settings settings = crash_report_defaults());

// The first thing a run does: the fatal-signal handlers (see engine/crash_note.h) and a
// report, with no apology yet, for a failure before the game's screens are up. A
// failure that escapes then still leaves its report, and its note for the next start.
void install_start_up_report(crash_report_settings settings = crash_report_defaults());
