#include "engine/hmac_sha256.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <string>

namespace {

std::string hex(const unsigned char* bytes, std::size_t n) {
  std::string out;
  char byte[3];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", bytes[i]);
    out += byte;
  }
  return out;
}

std::string ours(const std::string& key, const std::string& text) {
  const engine::Sha256Digest d = engine::hmac_sha256(key, text);
  return hex(d.data(), d.size());
}

// OpenSSL's own HMAC, the one the save files were sealed with so far.
std::string openssl_hmac(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, &length);
  return hex(digest, length);
}

TEST(HmacSha256, PublishedVectors) {
  // RFC 4231, test cases 1, 2 and 6 (the last with a key longer than a block).
  EXPECT_EQ(ours(std::string(20, '\x0b'), "Hi There"),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(ours("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ours(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(HmacSha256, SameAsOpenSslsHmacAtEveryBlockEdge) {
  // Keys and texts around the 64-byte block: shorter, exact, one over, several blocks.
  for (std::size_t key_size : {0u, 1u, 20u, 63u, 64u, 65u, 200u}) {
    for (std::size_t text_size : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 5000u}) {
      std::string key, text;
      for (std::size_t i = 0; i < key_size; ++i) key += static_cast<char>(i * 7 + 3);
      for (std::size_t i = 0; i < text_size; ++i) text += static_cast<char>(i * 13 + 1);
      EXPECT_EQ(ours(key, text), openssl_hmac(key, text)) << "key " << key_size << ", text " << text_size;
    }
  }
}

}  // namespace
