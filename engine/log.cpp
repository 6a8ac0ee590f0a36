#include "engine/log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/safe_file.h"

namespace engine {
namespace {
std::mutex log_mutex;
std::function<void(std::string_view)> log_sink;
bool printing = true;
std::FILE* log_file = nullptr;

// The log can hold a crash report's body, so it is its owner's only, and it is never
// opened through a link or over something that is not a file of ours: the last run's
// file moves to `previous`, a link is removed (never what it points at), and a folder
// or a pipe in its place is left alone and no file is kept.
std::FILE* open_run_log(const std::string& path, const std::string& previous, std::string& problem) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  if (std::optional<std::string> made = make_private_dirs(dir)) {
    problem = *made;
    return nullptr;
  }
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) {
      if (::rename(path.c_str(), previous.c_str()) != 0) ::unlink(path.c_str());  // no room for the last run's
    } else if (S_ISLNK(info.st_mode)) {
      ::unlink(path.c_str());
    } else {
      problem = path + " is not a file";
      return nullptr;
    }
  }
  int fd = create_new_file(path);
  if (fd < 0) {
    problem = "cannot create " + path + ": " + errno_text(errno);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "w");
  if (!file) ::close(fd);
  return file;
}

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
  std::unique_lock lock(log_mutex);
  if (log_file) std::fclose(log_file);
  log_file = nullptr;
  if (path.empty()) return;
  std::string problem;
  log_file = open_run_log(path, previous, problem);
  lock.unlock();
  if (!problem.empty()) log_line("Log file not kept: " + problem);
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
