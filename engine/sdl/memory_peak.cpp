#include "engine/sdl/memory_peak.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/log.h"

namespace engine {
namespace {
std::string mib(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(kib) / 1024.0);
  return text;
}
// The resident memory now by kind (RssAnon, RssFile, RssShmem) and, with glibc, the
// allocator's: in use in its heap, free in it (not given back), and in blocks mapped
// alone. Tells a rise the caches do not explain from one that is the allocator's.
std::string process_detail() {
  std::string out;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const std::pair<const char*, const char*> kinds[] = {{"RssAnon:", "anon"}, {"RssFile:", "files"}, {"RssShmem:", "shared"}};
    while (std::fgets(line, sizeof line, f))
      for (auto [key, name] : kinds)
        if (std::strncmp(line, key, std::strlen(key)) == 0)
          out += std::string(out.empty() ? "" : ", ") + name + " " + mib(std::strtol(line + std::strlen(key), nullptr, 10));
    std::fclose(f);
  }
#if defined(__GLIBC__)
  struct mallinfo2 m = mallinfo2();
  out += "; heap in use " + mib(static_cast<long>(m.uordblks / 1024)) + ", free " + mib(static_cast<long>(m.fordblks / 1024)) +
         ", mapped blocks " + mib(static_cast<long>(m.hblkhd / 1024));
#endif
  return "now " + out + " MiB";
}

}  // namespace

long resident_peak_kib() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  long kib = 0;
  char line[256];
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kib = std::strtol(line + 6, nullptr, 10);
      break;
    }
  std::fclose(f);
  return kib;
}

bool MemoryPeak::wanted() {
  const char* on = std::getenv("VRINDLA_MEMORY_LOG");
  return on && std::strcmp(on, "1") == 0 && resident_peak_kib() > 0;
}

void MemoryPeak::check(const std::string& screen, std::int64_t frame, const std::function<std::string()>& detail) {
  long kib = resident_peak_kib();
  if (kib < logged_kib_ + 1024) return;
  logged_kib_ = kib, screen_ = screen, frame_ = frame;
  log_line("Memory: peak " + mib(kib) + " MiB on screen " + screen + ", frame " + std::to_string(frame) +
           " (" + (detail ? detail() + "; " : "") + process_detail() + ")");
}

void MemoryPeak::report() const {
  long kib = resident_peak_kib();
  log_line("Memory: highest " + mib(kib) + " MiB; the last rise of a MiB was on screen " + screen_ + ", frame " +
           std::to_string(frame_));
}

}  // namespace engine
