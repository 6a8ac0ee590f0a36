#pragma once
// Protected key-value storage: a map of names to numbers or strings, saved as a sealed
// JSON file so that casual editing is refused, and replaced atomically so a crash
// mid-save never leaves a torn file.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using StoredValue = std::variant<double, std::string>;
// Kept as a list, not a map: the order of the keys is the order they were written in.
using StoredEntries = std::vector<std::pair<std::string, StoredValue>>;

// Finds a key in a loaded list; nullptr when absent.
const StoredValue* find_entry(const StoredEntries& entries, const std::string& key);

struct StorageLoad {
  // unreadable: the file is there but could not be read (no permission, an I/O error);
  // failed: reading it failed for a reason of this run's own (out of memory). Either way
  // it is left in place, since it may hold good progress. damaged: read whole and it does
  // not decode, or not a file at all.
  enum class Status { ok, missing, damaged, unreadable, failed };
  Status status = Status::missing;
  StoredEntries entries;     // empty unless ok
  std::string moved_aside;   // where a damaged file was kept, when damaged
};

class ProtectedStorage {
 public:
  // dir: the storage area; key: the seal's key (the build setting unless a test gives one).
  explicit ProtectedStorage(std::string dir, std::string key = default_key());

  // Writes the whole map to dir/name through a temporary file of this save's own, flush
  // and rename (see replace_file). Returns false (with one diagnostic line) when the file
  // could not be written; the previous file is then left as it was, and so is a file in
  // place that cannot be read. The file has mode 0600, a folder made for it 0700.
  bool save(const std::string& name, const StoredEntries& entries) const;

  // Reads dir/name back. A file that does not parse or fails its seal, or anything that is
  // not a regular file of at most max_file_bytes (a link, a directory, a pipe), is
  // reported with one diagnostic line, moved aside (never deleted) and treated as missing.
  // A value that is neither a number nor a string is left out, with a line of its own.
  // Nothing makes it throw: a failure of its own (out of memory) is Status::failed.
  StorageLoad load(const std::string& name) const;

  // Renames dir/name to a free name.damaged[.N] and says so; the new path, or "" when
  // it could not be moved (after a few names, or when the path is too long for any).
  std::string set_aside(const std::string& name, const std::string& reason) const;

  // The entries of a file's text, or nullopt with the reason it was refused. Throws only
  // what is not the text's doing (std::bad_alloc).
  std::optional<StoredEntries> parse(const std::string& text, std::string& reason) const;

  // The real file is a few hundred bytes; anything much larger is not one.
  static constexpr std::size_t max_file_bytes = 64 * 1024;

  const std::string& dir() const { return dir_; }

  // The seal key from the build settings.
  static std::string default_key();

 private:
  std::string dir_;
  std::string key_;
};

}  // namespace engine
