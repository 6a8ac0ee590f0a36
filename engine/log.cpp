#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex log_mutex;
std::function<void(std::string_view)> log_sink;
bool printing = true;
}  // namespace

void set_log_printing(bool on) {
  std::lock_guard lock(log_mutex);
  printing = on;
}

void log_line(std::string_view text) {
  std::lock_guard lock(log_mutex);
  if (printing) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  if (log_sink) log_sink(text);
}

void set_log_sink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(log_mutex);
  log_sink = std::move(sink);
}

}  // namespace engine
