#include "engine/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {
std::mutex log_mutex;
std::function<void(std::string_view)> log_sink;
bool printing = true;
std::FILE* log_file = nullptr;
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
  if (printing) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  if (log_file) {
    std::fwrite(text.data(), 1, text.size(), log_file);
    std::fputc('\n', log_file);
    std::fflush(log_file);  // a crash loses no line the parent could attach
  }
  if (log_sink) log_sink(text);
}

void set_log_sink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(log_mutex);
  log_sink = std::move(sink);
}

}  // namespace engine
