#pragma once
// HMAC-SHA-256 (RFC 2104) of a text, with OpenSSL's SHA-256 as the hash.
#include <array>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<unsigned char, 32>;

// The keyed hash of `text` under `key` (any length; a key longer than a block is hashed
// first, as the construction prescribes).
Sha256Digest hmac_sha256(std::string_view key, std::string_view text);

}  // namespace engine
