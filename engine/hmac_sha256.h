#pragma once
// HMAC-SHA-256 (RFC 2104) of a text, with a SHA-256 of its own as the hash.
#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<unsigned char, 32>;

// The keyed hash of `text` under `key` (any length; a key longer than a block is hashed
// first, as the construction prescribes).
Sha256Digest hmac_sha256(std::string_view key, std::string_view text);

// Whether two byte ranges of `size` are equal, in a time that does not depend on where
// they differ (for comparing seals).
bool same_bytes(const void* a, const void* b, std::size_t size);

}  // namespace engine
