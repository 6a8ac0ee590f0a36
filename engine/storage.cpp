#include "engine/storage.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Writes the whole text to path and forces it to disk. On failure, returns the reason.
std::optional<std::string> write_synced(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot create " + path.string() + ": " + errno_text(errno);
  std::optional<std::string> problem;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
    problem = "cannot write " + path.string() + ": " + errno_text(errno);
  } else if (::fsync(::fileno(file)) != 0) {
    problem = "cannot flush " + path.string() + ": " + errno_text(errno);
  }
  if (std::fclose(file) != 0 && !problem) {
    problem = "cannot close " + path.string() + ": " + errno_text(errno);
  }
  return problem;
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
      return "value of \"" + name + "\" is neither a number nor a string";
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

StorageLoad ProtectedStorage::load(const std::string& name) const {
  // Only the real file is ever read: name.tmp is at best a save that never finished.
  const fs::path file = fs::path(dir_) / name;
  StorageLoad result;

  std::error_code ec;
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) {
    result.status = StorageLoad::Status::missing;
    return result;
  }

  std::string reason;
  {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
      reason = "cannot be read";
    } else {
      auto decoded = decode(text, key_);
      if (auto* entries = std::get_if<StoredEntries>(&decoded)) {
        result.status = StorageLoad::Status::ok;
        result.entries = std::move(*entries);
        return result;
      }
      reason = std::get<std::string>(decoded);
    }
  }

  result.status = StorageLoad::Status::damaged;
  const fs::path aside = free_damaged_path(file);
  fs::rename(file, aside, ec);
  if (ec) {
    log_line("storage: " + file.string() + " is damaged (" + reason + ") and could not be moved aside: " +
             ec.message());
  } else {
    result.moved_aside = aside.string();
    log_line("storage: " + file.string() + " is damaged (" + reason + "), kept as " + aside.string());
  }
  return result;
}

}  // namespace engine
