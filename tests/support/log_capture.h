#pragma once
// Collects the engine's diagnostic lines for the lifetime of the object.
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace test_support {

class LogCapture {
 public:
  LogCapture() {
    engine::set_log_sink([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~LogCapture() { engine::set_log_sink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // Lines that contain every one of the given pieces.
  std::size_t count_containing(std::initializer_list<std::string_view> pieces) {
    std::size_t count = 0;
    for (const std::string& line : lines()) {
      bool all = true;
      for (std::string_view piece : pieces) all = all && line.find(piece) != std::string::npos;
      if (all) ++count;
    }
    return count;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace test_support
