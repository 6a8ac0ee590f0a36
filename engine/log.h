#pragma once
// Diagnostic output: plain text lines to standard output, no levels.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one diagnostic line (a newline is added), after the seconds since start in
// brackets ("[   0.412] "); a sink gets the bare text.
void log_line(std::string_view text);

// Also writes the lines to `path` from now on (nothing more when it cannot be opened).
// The previous run's file is kept beside it as `previous`, so the last two runs stay.
// An empty path stops the copy.
void start_log_file(const std::string& path, const std::string& previous);

// Benchmarks turn the printing off (the lines still reach a sink).
void set_log_printing(bool on);

// Tests capture the lines instead of (and besides) printing them; pass nullptr to stop.
void set_log_sink(std::function<void(std::string_view)> sink);

}  // namespace engine
