#pragma once
// Protected key-value storage: a map of names to numbers or strings, saved as a sealed
// JSON file so that casual editing is refused, and replaced atomically so a crash
// mid-save never leaves a torn file.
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
  enum class Status { ok, missing, damaged };
  Status status = Status::missing;
  StoredEntries entries;     // empty unless ok
  std::string moved_aside;   // where a damaged file was kept, when damaged
};

class ProtectedStorage {
 public:
  // dir: the storage area; key: the seal's key (the build setting unless a test gives one).
  explicit ProtectedStorage(std::string dir, std::string key = default_key());

  // Writes the whole map to dir/name through a temporary file, flush and rename.
  // Returns false (with one diagnostic line) when the file could not be written;
  // the previous file is then left as it was.
  bool save(const std::string& name, const StoredEntries& entries) const;

  // Reads dir/name back. A file that does not parse or fails its seal is reported with
  // one diagnostic line, moved aside (never deleted) and treated as missing.
  StorageLoad load(const std::string& name) const;

  const std::string& dir() const { return dir_; }

  // The seal key from the build settings.
  static std::string default_key();

 private:
  std::string dir_;
  std::string key_;
};

}  // namespace engine
