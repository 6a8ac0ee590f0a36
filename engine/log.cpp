#include "engine/log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {
std::mutex log_mutex;
std::function<void(std::string_view)> log_sink;
bool printing = true;
std::FILE* log_file = nullptr;
// Taken as the program loads, so a line's time is the time since start.
const auto log_start = std::chrono::steady_clock::now();

// "[  12.345] ": seconds since start, so a report shows how long each step took.
void write_stamped(std::FILE* to, std::string_view text) {
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - log_start).count();
  std::fprintf(to, "[%8.3f] ", s);
  std::fwrite(text.data(), 1, text.size(), to);
  std::fputc('\n', to);
  std::fflush(to);  // a crash loses no line the parent could attach
}
}  // namespace

void start_log_file(const std::string& path, const std::string& previous) {
  std::lock_guard lock(log_mutex);
  if (log_file) std::fclose(log_file);
  log_file = nullptr;
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::filesystem::rename(path, previous, ec);  // none yet on a first run
  log_file = std::fopen(path.c_str(), "w");
}

void set_log_printing(bool on) {
  std::lock_guard lock(log_mutex);
  printing = on;
}

void log_line(std::string_view text) {
  std::lock_guard lock(log_mutex);
  if (printing) write_stamped(stdout, text);
  if (log_file) write_stamped(log_file, text);
  if (log_sink) log_sink(text);
}

void set_log_sink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(log_mutex);
  log_sink = std::move(sink);
}

}  // namespace engine
