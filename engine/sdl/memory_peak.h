#pragma once
// The process's highest resident memory (Linux: VmHWM of /proc/self/status), and where
// it rose: for the memory benchmark (VRINDLA_MEMORY_LOG=1, bench/window_cpu.sh). The
// peak only grows, so a rise seen after a frame belongs to that frame's screen.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class MemoryPeak {
 public:
  // Asked for by VRINDLA_MEMORY_LOG=1 (and readable here).
  static bool wanted();
  // Reads the peak; a rise of at least a MiB since the last line writes
  // "Memory: peak N MiB on screen S, frame F (DETAIL)", the detail asked for only then.
  void check(const std::string& screen, std::int64_t frame, const std::function<std::string()>& detail = {});
  // The last line's figure once more, as the run's last word on memory.
  void report() const;

 private:
  long logged_kib_ = 0;
  std::string screen_;
  std::int64_t frame_ = 0;
};

// The highest resident memory so far in KiB, 0 where it cannot be read.
long resident_peak_kib();

}  // namespace engine
