#include "engine/folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fstream>

#include "engine/safe_file.h"

namespace engine {
namespace {

std::atomic<bool> forward_requested{false};

void on_forward_request(int) { forward_requested.store(true, std::memory_order_relaxed); }

// Before the holder's number is in the file, so the first asking never finds a copy
// that the signal's default action would end.
void listen_for_forward_requests() {
  struct sigaction action {};
  action.sa_handler = on_forward_request;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGUSR1, &action, nullptr);
}

long read_holder(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  long pid = 0;
  if (n <= 0) return 0;
  auto [end, ec] = std::from_chars(text, text + n, pid);
  return ec == std::errc() && end != text && pid > 0 ? pid : 0;
}

std::string process_name(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

}  // namespace

FolderLock FolderLock::take(const std::string& dir, const std::string& name) {
  FolderLock lock;
  const std::string path = dir + "/" + name;
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      lock.fd_ = fd;
      break;
    }
    const int error = fd >= 0 ? EINVAL : errno;
    if (fd >= 0) ::close(fd);
    std::string why;
    // A link, a folder, a pipe or a socket: kept aside, and a file of our own made.
    const bool not_a_file = fd >= 0 || error == ELOOP || error == EISDIR || error == ENXIO;
    if (!not_a_file || attempt == 1 || !move_aside(path, why)) {
      lock.reason_ = "cannot open " + path + ": " + (fd >= 0 || error == EINVAL ? "not a file" : errno_text(error));
      return lock;
    }
  }
  if (::flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      lock.state_ = State::busy;
      lock.holder_ = read_holder(lock.fd_);
    } else {
      lock.reason_ = "cannot lock " + path + ": " + errno_text(errno);
    }
    ::close(lock.fd_);
    lock.fd_ = -1;
    return lock;
  }
  listen_for_forward_requests();
  // Without the number a second copy cannot ask this one forward; the lock holds anyway.
  const std::string pid = std::to_string(::getpid()) + "\n";
  const bool numbered = ::ftruncate(lock.fd_, 0) == 0 && ::pwrite(lock.fd_, pid.data(), pid.size(), 0) > 0;
  (void)numbered;
  lock.state_ = State::held;
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), reason_(std::move(other.reason_)), holder_(other.holder_), fd_(other.fd_) {
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  // The number goes first, so no later copy asks a process that is no longer this one.
  const bool cleared = ::ftruncate(fd_, 0) == 0;
  (void)cleared;
  ::close(fd_);
}

bool FolderLock::ask_holder_forward() const {
  if (state_ != State::busy || holder_ <= 0 || holder_ == ::getpid()) return false;
  // Only a copy of this game handles the request; any other process that a stale number
  // might name would be ended by it.
  const std::string own = process_name("self");
  if (own.empty() || process_name(std::to_string(holder_)) != own) return false;
  return ::kill(static_cast<pid_t>(holder_), SIGUSR1) == 0;
}

bool take_forward_request() { return forward_requested.exchange(false, std::memory_order_relaxed); }

}  // namespace engine
