#include "engine/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::optional<std::string> seal_of(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest,
           &length) == nullptr) {
    return std::nullopt;
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 0x0f]);
  }
  return out;
}

// Same length is checked first; CRYPTO_memcmp then keeps the comparison time independent
// of where the seals differ.
bool same_seal(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string errno_text(int error) { return std::error_code(error, std::generic_category()).message(); }

// Makes the rename itself durable; a failure here does not undo an otherwise good save.
void sync_directory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the whole text to a new file at path and forces it to disk. The file is created
// afresh, never through a link or over something already there, and readable by its
// owner only: it holds a child's progress. On failure, returns the reason.
std::optional<std::string> write_synced(const fs::path& path, const std::string& text) {
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags, 0600);
  if (fd < 0 && errno == EEXIST) {
    // A save killed half way, or something planted: unlink takes away the name itself,
    // never what a link points at. A directory in its place stays and fails below.
    ::unlink(path.c_str());
    fd = ::open(path.c_str(), flags, 0600);
  }
  if (fd < 0) return "cannot create " + path.string() + ": " + errno_text(errno);
  std::optional<std::string> problem;
  std::size_t done = 0;
  while (done < text.size() && !problem) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) problem = "cannot write " + path.string() + ": " + errno_text(n < 0 ? errno : EIO);
    else done += static_cast<std::size_t>(n);
  }
  if (!problem && ::fsync(fd) != 0) problem = "cannot flush " + path.string() + ": " + errno_text(errno);
  if (::close(fd) != 0 && !problem) problem = "cannot close " + path.string() + ": " + errno_text(errno);
  return problem;
}

// What reading the file in place came to.
struct FileRead {
  enum class Kind { ok, missing, unreadable, refused } kind = Kind::ok;
  std::string text;
  std::string reason;  // unreadable, refused
};

// Reads a save file without following a link and without blocking on a pipe, and only
// when it is a regular file of at most max_file_bytes. "unreadable" is a file that may
// well be good (no permission, an I/O error); "refused" is something that is not a save
// file at all.
FileRead read_bounded(const fs::path& path) {
  FileRead r;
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
  } else if (info.st_size > static_cast<off_t>(ProtectedStorage::max_file_bytes)) {
    r.kind = FileRead::Kind::refused, r.reason = "larger than " + std::to_string(ProtectedStorage::max_file_bytes) + " bytes";
  } else {
    // One byte more than allowed tells a file that grew since fstat from one that did not.
    char buffer[4096];
    while (r.kind == FileRead::Kind::ok) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) r.kind = FileRead::Kind::unreadable, r.reason = errno_text(errno);
      if (n <= 0) break;
      r.text.append(buffer, static_cast<std::size_t>(n));
      if (r.text.size() > ProtectedStorage::max_file_bytes)
        r.kind = FileRead::Kind::refused, r.reason = "larger than " + std::to_string(ProtectedStorage::max_file_bytes) + " bytes";
    }
  }
  ::close(fd);
  return r;
}

// Is there a file at path that this run cannot open for reading? Such a file may hold
// progress that a later run can read, so a save never replaces it.
std::optional<std::string> unreadable_in_place(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return std::nullopt;
  }
  if (errno == ENOENT || errno == ELOOP) return std::nullopt;
  return errno_text(errno);
}

// The format has two levels (the root and its data object); a value of a wrong kind may
// add one or two. Anything deeper is not a save file, and is refused before the parser
// or the serializer (both of which recurse) ever see it.
constexpr int max_nesting = 4;

bool nesting_within(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// Picks name.damaged, or name.damaged.1, .2, ... so that an earlier kept file survives.
fs::path free_damaged_path(const fs::path& file) {
  fs::path candidate = file.string() + ".damaged";
  std::error_code ec;
  for (int n = 1; fs::symlink_status(candidate, ec).type() != fs::file_type::not_found; ++n) {
    candidate = file.string() + ".damaged." + std::to_string(n);
  }
  return candidate;
}

// Checks the structure and the seal; returns the entries or the reason they were refused.
std::variant<StoredEntries, std::string> decode(const std::string& text, const std::string& key) {
  if (!nesting_within(text, max_nesting)) return std::string("nested deeper than a save file");
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return std::string("not valid JSON");
  if (!root.is_object() || root.size() != 2 || !root.contains("data") || !root.contains("seal")) {
    return std::string("not a sealed storage object");
  }
  const Json& data = root["data"];
  const Json& seal = root["seal"];
  if (!data.is_object() || !seal.is_string()) return std::string("not a sealed storage object");

  // The data was sealed in its serialized form; serializing the parsed object again gives
  // the same text because numbers are written in their shortest round-trip form.
  std::optional<std::string> expected = seal_of(key, data.dump());
  if (!expected) return std::string("cannot compute the seal");
  if (!same_seal(*expected, seal.get<std::string>())) return std::string("seal does not match");

  StoredEntries entries;
  entries.reserve(data.size());
  for (const auto& [name, value] : data.items()) {
    if (value.is_number()) {
      entries.emplace_back(name, value.get<double>());
    } else if (value.is_string()) {
      entries.emplace_back(name, value.get<std::string>());
    } else {
      // One odd value costs only its own key, which then reads as missing.
      log_line("storage: \"" + name + "\" is neither a number nor a string; left out");
    }
  }
  return entries;
}

}  // namespace

const StoredValue* find_entry(const StoredEntries& entries, const std::string& key) {
  for (const auto& [name, value] : entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

ProtectedStorage::ProtectedStorage(std::string dir, std::string key)
    : dir_(std::move(dir)), key_(std::move(key)) {}

std::string ProtectedStorage::default_key() { return VRINDLA_STORAGE_KEY; }

bool ProtectedStorage::save(const std::string& name, const StoredEntries& entries) const {
  const fs::path dir(dir_);
  const fs::path target = dir / name;
  const fs::path temporary = dir / (name + ".tmp");

  Json data = Json::object();
  for (const auto& [entry_name, value] : entries) {
    if (const double* number = std::get_if<double>(&value)) {
      // JSON has no spelling for these; writing them would produce a file that never loads.
      if (!std::isfinite(*number)) {
        log_line("storage: not saving " + target.string() + ": \"" + entry_name +
                 "\" is not a finite number");
        return false;
      }
      data[entry_name] = *number;
    } else {
      data[entry_name] = std::get<std::string>(value);
    }
  }

  std::string data_text;
  try {
    data_text = data.dump();
  } catch (const Json::exception& e) {
    // Strings that are not valid UTF-8 end up here.
    log_line("storage: not saving " + target.string() + ": " + e.what());
    return false;
  }
  std::optional<std::string> seal = seal_of(key_, data_text);
  if (!seal) {
    log_line("storage: not saving " + target.string() + ": cannot compute the seal");
    return false;
  }
  Json root = Json::object();
  root["data"] = std::move(data);
  root["seal"] = *seal;
  const std::string text = root.dump(2) + "\n";

  if (std::optional<std::string> problem = unreadable_in_place(target)) {
    log_line("storage: not replacing " + target.string() + ", which cannot be read (" + *problem +
             ") and may hold progress");
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    log_line("storage: cannot create " + dir.string() + ": " + ec.message());
    return false;
  }
  if (std::optional<std::string> problem = write_synced(temporary, text)) {
    fs::remove(temporary, ec);
    log_line("storage: " + *problem);
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    log_line("storage: cannot replace " + target.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  sync_directory(dir);
  return true;
}

std::optional<StoredEntries> ProtectedStorage::parse(const std::string& text, std::string& reason) const {
  try {
    auto decoded = decode(text, key_);
    if (auto* entries = std::get_if<StoredEntries>(&decoded)) return std::move(*entries);
    reason = std::get<std::string>(decoded);
  } catch (const std::exception& e) {
    reason = std::string("cannot be decoded: ") + e.what();
  } catch (...) {
    reason = "cannot be decoded";
  }
  return std::nullopt;
}

StorageLoad ProtectedStorage::load(const std::string& name) const {
  // Only the real file is ever read: name.tmp is at best a save that never finished.
  const fs::path file = fs::path(dir_) / name;
  StorageLoad result;

  FileRead read = read_bounded(file);
  if (read.kind == FileRead::Kind::missing) {
    result.status = StorageLoad::Status::missing;
    return result;
  }
  if (read.kind == FileRead::Kind::unreadable) {
    // Perhaps good progress that this run cannot see: it stays where it is, untouched.
    result.status = StorageLoad::Status::unreadable;
    log_line("storage: " + file.string() + " cannot be read (" + read.reason +
             "); left where it is, playing with the start values");
    return result;
  }
  std::string reason = read.reason;
  if (read.kind == FileRead::Kind::ok) {
    if (std::optional<StoredEntries> entries = parse(read.text, reason)) {
      result.status = StorageLoad::Status::ok;
      result.entries = std::move(*entries);
      return result;
    }
  }

  result.status = StorageLoad::Status::damaged;
  result.moved_aside = set_aside(name, reason);
  return result;
}

std::string ProtectedStorage::set_aside(const std::string& name, const std::string& reason) const {
  const fs::path file = fs::path(dir_) / name;
  std::error_code ec;
  const fs::path aside = free_damaged_path(file);
  fs::rename(file, aside, ec);
  if (ec) {
    log_line("storage: " + file.string() + " is damaged (" + reason + ") and could not be moved aside: " +
             ec.message());
    return {};
  }
  log_line("storage: " + file.string() + " is damaged (" + reason + "), kept as " + aside.string());
  return aside.string();
}

}  // namespace engine
