#include "engine/crash_note.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Everything the handler touches is prepared beforehand: it may only call functions that
// are safe in a signal handler, and allocate nothing.
char note_path[4096];
char screen_name[64];
std::atomic<std::int64_t> current_frame{0};
std::atomic<bool> apology_shown{false};
#ifndef __EMSCRIPTEN__
alignas(16) char alternate_stack[64 * 1024];  // a stack overflow leaves no stack to run on
#endif

constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::string_view apology_marker = " (apology shown)";

const char* signal_name(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "?";
  }
}

// A small appender into a fixed buffer.
struct Line {
  char text[256];
  std::size_t size = 0;
  void add(const char* s) {
    while (*s && size < sizeof text - 1) text[size++] = *s++;
  }
  void add(std::int64_t v) {
    char digits[24];
    int n = 0;
    bool negative = v < 0;
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    do digits[n++] = static_cast<char>('0' + u % 10), u /= 10;
    while (u != 0 && n < 23);
    if (negative) add("-");
    while (n > 0 && size < sizeof text - 1) text[size++] = digits[--n];
  }
};

void write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n, size -= static_cast<std::size_t>(n);
  }
}

void on_fatal_signal(int sig) {
  Line line;
  line.add("signal ");
  line.add(static_cast<std::int64_t>(sig));
  line.add(" (");
  line.add(signal_name(sig));
  line.add(") at frame ");
  line.add(current_frame.load(std::memory_order_relaxed));
  line.add(" on screen ");
  line.add(screen_name);
  if (apology_shown.load(std::memory_order_relaxed)) line.add(apology_marker.data());
  line.add("\n");
  if (note_path[0] != '\0') {
    // Made afresh: whatever stands at the name (a link, an older note) is never written through.
    ::unlink(note_path);
    int fd = ::open(note_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      write_all(fd, line.text, line.size);
      ::close(fd);
    }
  }
  static const char prefix[] = "Crash: ";
  write_all(STDOUT_FILENO, prefix, sizeof prefix - 1);
  write_all(STDOUT_FILENO, line.text, line.size);
  // The handler was installed for one use: the signal again now ends the program as it would have.
  ::raise(sig);
}

}  // namespace

void set_crash_note_folder(const std::string& data_dir) {
  const std::string path = data_dir.empty() ? std::string() : data_dir + "/" + crash_note_name;
  if (path.size() >= sizeof note_path) return;
  std::memcpy(note_path, path.c_str(), path.size() + 1);
}

void install_crash_note(const std::string& data_dir) {
  set_crash_note_folder(data_dir);
  apology_shown.store(false);
#ifndef __EMSCRIPTEN__  // WebAssembly has no signal stacks: the page's error handlers write the note there
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  ::sigaltstack(&stack, nullptr);
#endif
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int sig : fatal_signals) ::sigaction(sig, &action, nullptr);
}

void crash_note_where(std::int64_t frame, const std::string& screen) {
  current_frame.store(frame, std::memory_order_relaxed);
  const std::size_t n = std::min(screen.size(), sizeof screen_name - 1);
  if (std::memcmp(screen_name, screen.data(), n) == 0 && screen_name[n] == '\0') return;
  std::memcpy(screen_name, screen.data(), n);
  screen_name[n] = '\0';
}

void crash_note_apology_shown() { apology_shown.store(true, std::memory_order_relaxed); }

std::optional<CrashNote> take_crash_note(const std::string& data_dir) {
  const std::string path = data_dir + "/" + crash_note_name;
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Only a note this game wrote is a file; a folder or a pipe of that name is no crash.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  char buffer[512];
  ssize_t n = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  ::unlink(path.c_str());
  CrashNote note;
  note.text.assign(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
  while (!note.text.empty() && (note.text.back() == '\n' || note.text.back() == '\r')) note.text.pop_back();
  if (note.text.size() >= apology_marker.size() &&
      note.text.compare(note.text.size() - apology_marker.size(), apology_marker.size(), apology_marker) == 0) {
    note.apology_shown = true;
    note.text.resize(note.text.size() - apology_marker.size());
  }
  return note;
}

}  // namespace engine
