// The save file's decoding: whatever the bytes, it returns entries or a reason, never
// crashes, never recurses with the input's nesting. Seeds sealed with the build's
// default key reach past the seal.
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::set_log_printing(false), true);
  (void)quiet;
  static const engine::ProtectedStorage storage(".", engine::ProtectedStorage::default_key());
  std::string reason;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto entries = storage.parse(text, reason)) {
    for (const auto& [name, value] : *entries) (void)engine::find_entry(*entries, name), (void)value;
  }
  return 0;
}
