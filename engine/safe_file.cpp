#include "engine/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace engine {
namespace {

// Makes a rename durable; a failure here does not undo an otherwise good write.
void sync_directory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<std::string> write_all_synced(int fd, const std::string& path, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "cannot write " + path + ": " + errno_text(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return "cannot flush " + path + ": " + errno_text(errno);
  return std::nullopt;
}

// A damaged file moved aside a few times over is kept; past that, a start must not
// spend itself looking for a name (a path near the system's limit has none at all).
constexpr int aside_tries = 20;

}  // namespace

std::string errno_text(int error) { return std::error_code(error, std::generic_category()).message(); }

FileRead read_regular_file(const std::string& path, std::size_t max_bytes) {
  FileRead r;
  const std::string too_large = "larger than " + std::to_string(max_bytes) + " bytes";
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) r.kind = FileRead::Kind::missing;
    else if (error == ELOOP) r.kind = FileRead::Kind::refused, r.reason = "a symbolic link";
    else r.kind = FileRead::Kind::unreadable, r.reason = errno_text(error);
    return r;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    r.kind = FileRead::Kind::unreadable, r.reason = errno_text(errno);
  } else if (!S_ISREG(info.st_mode)) {
    r.kind = FileRead::Kind::refused, r.reason = "not a regular file";
  } else if (info.st_size > static_cast<off_t>(max_bytes)) {
    r.kind = FileRead::Kind::refused, r.reason = too_large;
  } else {
    // One byte more than allowed tells a file that grew since fstat from one that did not.
    char buffer[4096];
    while (r.kind == FileRead::Kind::ok) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) r.kind = FileRead::Kind::unreadable, r.reason = errno_text(errno);
      if (n <= 0) break;
      r.text.append(buffer, static_cast<std::size_t>(n));
      if (r.text.size() > max_bytes) r.kind = FileRead::Kind::refused, r.reason = too_large;
    }
  }
  ::close(fd);
  if (r.kind != FileRead::Kind::ok) r.text.clear();
  return r;
}

std::optional<std::string> make_private_dirs(const std::string& dir) {
  if (dir.empty()) return std::nullopt;
  // Each folder from the top down: a parent that is missing is made as privately.
  for (std::size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
    const std::string part = dir.substr(0, end);
    if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      const int error = errno;
      struct stat info {};
      // A folder that is there already, in a parent we may not write to, is fine.
      if (::stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "cannot create " + part + ": " + errno_text(error);
    }
    if (end == std::string::npos) break;
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return "cannot create " + dir + ": " + errno_text(errno);
  if (!S_ISDIR(info.st_mode)) return "cannot create " + dir + ": not a folder";
  return std::nullopt;
}

std::string temporary_name(const std::string& name) {
  static std::atomic<unsigned long> counter{0};
  return name + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

int create_new_file(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

std::optional<std::string> replace_file(const std::string& dir, const std::string& name, const std::string& text) {
  const std::string target = dir + "/" + name;
  // A name already taken is something planted or a process's left-over: it is neither
  // opened nor removed; the next number is tried.
  std::string temporary;
  int fd = -1;
  for (int tries = 0; tries < 8 && fd < 0; ++tries) {
    temporary = dir + "/" + temporary_name(name);
    fd = create_new_file(temporary);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot create " + temporary + ": " + errno_text(errno);
  std::optional<std::string> problem = write_all_synced(fd, temporary, text);
  if (::close(fd) != 0 && !problem) problem = "cannot close " + temporary + ": " + errno_text(errno);
  if (!problem && ::rename(temporary.c_str(), target.c_str()) != 0)
    problem = "cannot replace " + target + ": " + errno_text(errno);
  if (problem) {
    ::unlink(temporary.c_str());
    return problem;
  }
  sync_directory(dir);
  return std::nullopt;
}

void remove_stale_temporaries(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const std::string prefix = name + ".tmp.";
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view file = entry->d_name;
    if (file.substr(0, prefix.size()) != prefix) continue;
    const std::string_view rest = file.substr(prefix.size());
    long pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (ec != std::errc() || end == rest.data() || *end != '.' || pid <= 0) continue;
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    ::unlink((dir + "/" + std::string(file)).c_str());
  }
  ::closedir(d);
}

std::optional<std::string> unreadable_in_place(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return std::nullopt;
  }
  if (errno == ENOENT || errno == ELOOP) return std::nullopt;
  return errno_text(errno);
}

std::optional<std::string> move_aside(const std::string& path, std::string& reason) {
  for (int n = 0; n < aside_tries; ++n) {
    std::string candidate = path + ".damaged";
    if (n > 0) candidate.append(".").append(std::to_string(n));
    struct stat info {};
    if (::lstat(candidate.c_str(), &info) == 0) continue;  // an earlier kept file
    if (errno != ENOENT) {
      reason = "no name to keep it under (" + errno_text(errno) + ")";
      return std::nullopt;
    }
    if (::rename(path.c_str(), candidate.c_str()) != 0) {
      reason = errno_text(errno);
      return std::nullopt;
    }
    return candidate;
  }
  reason = "no free name to keep it under";
  return std::nullopt;
}

}  // namespace engine
