#pragma once
// What --help and --version print: the options of the binary and its version.
#include <string>

namespace engine {

// The options table, as the README has it; also printed after an unknown option.
std::string usage_text();
// "vrindla VERSION", the version the main menu shows.
std::string version_text();

}  // namespace engine
