#pragma once
// A save file's text sealed as the storage seals it, for fixtures the storage itself would
// never write (values of another kind, odd nesting).
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <string>

#include "engine/storage.h"

namespace test_support {

// data_json: the compact text of the data object, e.g. {"level":true}.
inline std::string sealed_text(const std::string& data_json,
                               const std::string& key = engine::ProtectedStorage::default_key()) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data_json.data()), data_json.size(), digest, &length);
  std::string hex;
  char byte[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return "{\"data\":" + data_json + ",\"seal\":\"" + hex + "\"}";
}

}  // namespace test_support
