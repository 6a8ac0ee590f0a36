#include "engine/hmac_sha256.h"

// OpenSSL's digest primitives, not its EVP layer: EVP starts the provider machinery (the
// algorithm tables and the configuration behind them), which costs the process about
// 2 MiB resident for one hash of a small file. The primitives are deprecated in favour of
// EVP, and still part of every OpenSSL 3 build that keeps the deprecated API.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>

namespace engine {
namespace {

constexpr std::size_t block = SHA256_CBLOCK;  // 64 bytes

Sha256Digest sha256_of(const void* a, std::size_t a_size, const void* b, std::size_t b_size) {
  SHA256_CTX state;
  SHA256_Init(&state);
  SHA256_Update(&state, a, a_size);
  SHA256_Update(&state, b, b_size);
  Sha256Digest out{};
  SHA256_Final(out.data(), &state);
  OPENSSL_cleanse(&state, sizeof state);
  return out;
}

}  // namespace

Sha256Digest hmac_sha256(std::string_view key, std::string_view text) {
  unsigned char padded[block] = {};
  if (key.size() > block) {
    const Sha256Digest short_key = sha256_of(key.data(), key.size(), nullptr, 0);
    std::memcpy(padded, short_key.data(), short_key.size());
  } else if (!key.empty()) {
    std::memcpy(padded, key.data(), key.size());
  }
  unsigned char pad[block];
  for (std::size_t i = 0; i < block; ++i) pad[i] = padded[i] ^ 0x36;
  const Sha256Digest inner = sha256_of(pad, block, text.data(), text.size());
  for (std::size_t i = 0; i < block; ++i) pad[i] = padded[i] ^ 0x5c;
  const Sha256Digest outer = sha256_of(pad, block, inner.data(), inner.size());
  OPENSSL_cleanse(padded, sizeof padded);
  OPENSSL_cleanse(pad, sizeof pad);
  return outer;
}

}  // namespace engine
