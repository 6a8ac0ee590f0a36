#include "engine/hmac_sha256.h"

// SHA-256 (FIPS 180-4) written out here rather than taken from libcrypto: the seal is the
// game's only use of a hash, and linking libcrypto for it kept some 1.5 MiB of that
// library's pages resident in every run. A report's TLS still loads it, with libcurl.
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t block = 64;

constexpr std::uint32_t round_constants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Keyed material passes through these buffers: they are wiped in a way the compiler
// may not leave out as a dead store.
void wipe(void* p, std::size_t n) {
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
  while (n--) *bytes++ = 0;
}

class Sha256 {
 public:
  void add(const void* data, std::size_t size) {
    const auto* in = static_cast<const unsigned char*>(data);
    total_ += size;
    while (size > 0) {
      const std::size_t take = std::min(size, block - held_);
      std::memcpy(buffer_ + held_, in, take);
      held_ += take, in += take, size -= take;
      if (held_ == block) compress(), held_ = 0;
    }
  }
  Sha256Digest finish() {
    const std::uint64_t bits = total_ * 8;
    const unsigned char one = 0x80;
    add(&one, 1);
    const unsigned char zero = 0;
    while (held_ != block - 8) add(&zero, 1);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    add(length, sizeof length);
    Sha256Digest out{};
    for (std::size_t i = 0; i < 8; ++i)
      for (std::size_t b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<unsigned char>(state_[i] >> (24 - 8 * b));
    return out;
  }
  ~Sha256() {
    wipe(state_, sizeof state_);
    wipe(buffer_, sizeof buffer_);
  }

 private:
  void compress() {
    std::uint32_t w[64];
    for (std::size_t i = 0; i < 16; ++i)
      w[i] = (std::uint32_t(buffer_[i * 4]) << 24) | (std::uint32_t(buffer_[i * 4 + 1]) << 16) |
             (std::uint32_t(buffer_[i * 4 + 2]) << 8) | buffer_[i * 4 + 3];
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
    for (std::size_t i = 0; i < 64; ++i) {
      const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + round_constants[i] + w[i];
      const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
    }
    state_[0] += a, state_[1] += b, state_[2] += c, state_[3] += d;
    state_[4] += e, state_[5] += f, state_[6] += g, state_[7] += h;
    wipe(w, sizeof w);
  }

  std::uint32_t state_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  unsigned char buffer_[block] = {};
  std::size_t held_ = 0;
  std::uint64_t total_ = 0;
};

Sha256Digest sha256_of(const void* a, std::size_t a_size, const void* b, std::size_t b_size) {
  Sha256 hash;
  hash.add(a, a_size);
  hash.add(b, b_size);
  return hash.finish();
}

}  // namespace

Sha256Digest hmac_sha256(std::string_view key, std::string_view text) {
  unsigned char padded[block] = {};
  if (key.size() > block) {
    Sha256Digest short_key = sha256_of(key.data(), key.size(), nullptr, 0);
    std::memcpy(padded, short_key.data(), short_key.size());
    wipe(short_key.data(), short_key.size());
  } else if (!key.empty()) {
    std::memcpy(padded, key.data(), key.size());
  }
  unsigned char pad[block];
  for (std::size_t i = 0; i < block; ++i) pad[i] = padded[i] ^ 0x36;
  Sha256Digest inner = sha256_of(pad, block, text.data(), text.size());
  for (std::size_t i = 0; i < block; ++i) pad[i] = padded[i] ^ 0x5c;
  const Sha256Digest outer = sha256_of(pad, block, inner.data(), inner.size());
  wipe(padded, sizeof padded);
  wipe(pad, sizeof pad);
  wipe(inner.data(), inner.size());
  return outer;
}

bool same_bytes(const void* a, const void* b, std::size_t size) {
  const auto* x = static_cast<const volatile unsigned char*>(a);
  const auto* y = static_cast<const volatile unsigned char*>(b);
  unsigned char differ = 0;
  for (std::size_t i = 0; i < size; ++i) differ |= x[i] ^ y[i];
  return differ == 0;
}

}  // namespace engine
