#include "engine/storage.h"

#include <openssl/crypto.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/hmac_sha256.h"
#include "engine/log.h"
#include "engine/safe_file.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::string seal_of(const std::string& key, const std::string& text) {
  const Sha256Digest digest = hmac_sha256(key, text);
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (unsigned char byte : digest) {
    out.push_back(hex[byte >> 4]);
    out.push_back(hex[byte & 0x0f]);
  }
  return out;
}

// Same length is checked first; CRYPTO_memcmp then keeps the comparison time independent
// of where the seals differ.
bool same_seal(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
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
  if (!same_seal(seal_of(key, data.dump()), seal.get<std::string>())) return std::string("seal does not match");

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
  const std::string target = dir_ + "/" + name;

  Json data = Json::object();
  for (const auto& [entry_name, value] : entries) {
    if (const double* number = std::get_if<double>(&value)) {
      // JSON has no spelling for these; writing them would produce a file that never loads.
      if (!std::isfinite(*number)) {
        log_line("storage: not saving " + target + ": \"" + entry_name +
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
    log_line("storage: not saving " + target + ": " + e.what());
    return false;
  }
  const std::string seal = seal_of(key_, data_text);
  Json root = Json::object();
  root["data"] = std::move(data);
  root["seal"] = seal;
  const std::string text = root.dump(2) + "\n";

  if (std::optional<std::string> problem = unreadable_in_place(target)) {
    log_line("storage: not replacing " + target + ", which cannot be read (" + *problem + ") and may hold progress");
    return false;
  }
  if (std::optional<std::string> problem = make_private_dirs(dir_)) {
    log_line("storage: " + *problem);
    return false;
  }
  if (std::optional<std::string> problem = replace_file(dir_, name, text)) {
    log_line("storage: " + *problem);
    return false;
  }
  remove_stale_temporaries(dir_, name);
  return true;
}

std::optional<StoredEntries> ProtectedStorage::parse(const std::string& text, std::string& reason) const {
  // What the bytes themselves cause is a refusal; anything else (running out of memory)
  // is a failure of this run, not of the file, and goes to the caller.
  try {
    auto decoded = decode(text, key_);
    if (auto* entries = std::get_if<StoredEntries>(&decoded)) return std::move(*entries);
    reason = std::get<std::string>(decoded);
  } catch (const Json::exception& e) {
    reason = std::string("cannot be decoded: ") + e.what();
  }
  return std::nullopt;
}

StorageLoad ProtectedStorage::load(const std::string& name) const {
  // Only the real file is ever read: a temporary is at best a save that never finished.
  StorageLoad result;
  try {
    const std::string file = dir_ + "/" + name;
    FileRead read = read_regular_file(file, max_file_bytes);
    if (read.kind == FileRead::Kind::missing) {
      result.status = StorageLoad::Status::missing;
      return result;
    }
    if (read.kind == FileRead::Kind::unreadable) {
      // Perhaps good progress that this run cannot see: it stays where it is, untouched.
      result.status = StorageLoad::Status::unreadable;
      log_line("storage: " + file + " cannot be read (" + read.reason + "); left where it is, playing with the start values");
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
  } catch (...) {
    result = StorageLoad{};
    result.status = StorageLoad::Status::failed;
  }
  // Memory may be short still: the line is written only if it can be.
  try {
    log_line("storage: " + dir_ + "/" + name + " could not be read in this run; left where it is, playing with the start values");
  } catch (...) {
  }
  return result;
}

std::string ProtectedStorage::set_aside(const std::string& name, const std::string& reason) const {
  const std::string file = dir_ + "/" + name;
  std::string why;
  std::optional<std::string> aside = move_aside(file, why);
  if (!aside) {
    log_line("storage: " + file + " is damaged (" + reason + ") and could not be moved aside: " + why);
    return {};
  }
  log_line("storage: " + file + " is damaged (" + reason + "), kept as " + *aside);
  return *aside;
}

}  // namespace engine
