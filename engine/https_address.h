#pragma once
// What the report sender checks of an address before anything is sent, shared by the
// desktop's sender and the browser's.
#include <string>

namespace engine {

// True for an address that starts with https:// (in any case) and has something after it.
bool is_https_address(const std::string& url);

// The address up to its host, so a log line does not carry a path or query string.
std::string address_host(const std::string& url);

}  // namespace engine
