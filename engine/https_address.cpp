/*
 * Plain text checks on an address, with no full parsing: one tests its scheme, the other cuts it
 * short for logging.
 */
#include "engine/https_address.h"

namespace engine {

bool is_https_address(const std::string& url) {
  static constexpr char prefix[] = "https://";
  constexpr std::size_t length = sizeof(prefix) - 1;
  if (url.size() <= length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string address_host(const std::string& url) {
  std::size_t start = url.find("://");
  // Skips the separator, so its slashes are not taken for the start of a path.
  start = start == std::string::npos ? 0 : start + 3;
  std::size_t end = url.find_first_of("/?#", start);
  return url.substr(0, end);
}

}  // namespace engine
