#pragma once
// One handler for failures that nothing else handles: exceptions escaping any callback
// (the frame loop catches them) and std::terminate.
#include <exception>
#include <functional>
#include <string>

namespace engine {

// text: a short description (the exception's what()); long_message: text plus where it
// happened, as the report's body wants it.
using FailureHandler = std::function<void(const std::string& text, const std::string& long_message)>;

// Installs the handler and hooks std::terminate. Call once at start-up, before the first screen.
// An empty handler removes the installed one (std::terminate then just aborts).
void install_failure_handler(FailureHandler handler);

// Runs the handler for an exception caught at `where` (e.g. "update of controller_menu").
// Returns false when no handler is installed. A failure inside the handler itself is
// swallowed: a crash report must never crash.
bool report_failure(std::exception_ptr failure, const std::string& where);

}  // namespace engine
