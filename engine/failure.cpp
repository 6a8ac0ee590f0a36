/*
 * Holds one process-wide failure handler and feeds it from two sides: exceptions a caller has
 * caught and passes to report_failure, and std::terminate, which install_failure_handler hooks.
 * Both sides turn the exception into text with describe and then call a copy of the handler, so
 * the mutex is not held while it runs.
 */
#include "engine/failure.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

std::mutex handler_mutex;
FailureHandler installed_handler;
std::atomic<bool> terminating{false};

FailureHandler current_handler() {
  std::lock_guard lock(handler_mutex);
  return installed_handler;
}

std::string describe(const std::exception_ptr& failure, const char* unknown) {
  // std::terminate can be called with no exception in flight; rethrowing a null pointer would be
  // undefined.
  if (!failure) return unknown;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return unknown;
  }
}

[[noreturn]] void on_terminate() noexcept {
  // A handler that itself ends in std::terminate comes back here; the first report wins.
  if (!terminating.exchange(true)) {
    try {
      std::string text = describe(std::current_exception(), "unknown failure");
      if (FailureHandler handler = current_handler()) handler(text, text + " (in terminate)");
    } catch (...) {
    }
  }
  // A terminate handler must not return, so the process ends here whether or not the report
  // worked.
  std::abort();
}

}  // namespace

void install_failure_handler(FailureHandler handler) {
  {
    std::lock_guard lock(handler_mutex);
    installed_handler = std::move(handler);
  }
  std::set_terminate(on_terminate);
}

bool report_failure(std::exception_ptr failure, const std::string& where) {
  FailureHandler handler = current_handler();
  if (!handler) return false;
  try {
    std::string text = describe(failure, "unknown exception");
    handler(text, text + " (in " + where + ")");
  } catch (...) {
    try {
      log_line("failure: the failure handler itself failed while reporting a failure in " + where);
    } catch (...) {
    }
  }
  // True means a handler was installed and called, even if it threw.
  return true;
}

}  // namespace engine
