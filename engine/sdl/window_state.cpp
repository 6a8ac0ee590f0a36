#include "engine/sdl/window_state.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace engine {

std::optional<WindowState> load_window_state(const std::string& data_dir) {
  std::ifstream in(std::filesystem::path(data_dir) / window_state_file);
  WindowState s;
  int full = 0;
  if (!(in >> s.size.w >> s.size.h >> full)) return std::nullopt;
  if (s.size.w < 64 || s.size.h < 64 || s.size.w > 16384 || s.size.h > 16384 || (full != 0 && full != 1))
    return std::nullopt;
  s.fullscreen = full == 1;
  return s;
}

void save_window_state(const std::string& data_dir, const WindowState& state) {
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  auto path = std::filesystem::path(data_dir) / window_state_file;
  std::ofstream out(path);
  out << state.size.w << ' ' << state.size.h << ' ' << (state.fullscreen ? 1 : 0) << '\n';
  if (!out) log_line("Window size not kept: cannot write " + path.string());
}

Size fit_window(Size usable, Size desktop, double share) {
  if (desktop.w <= 0 || desktop.h <= 0) desktop = Size{16, 9};
  int w = static_cast<int>(usable.w * share), h = static_cast<int>(usable.h * share);
  // Widest first; if that is too tall, the height decides.
  int hw = static_cast<int>(static_cast<long long>(w) * desktop.h / desktop.w);
  if (hw > h) w = static_cast<int>(static_cast<long long>(h) * desktop.w / desktop.h);
  else h = hw;
  return Size{std::max(w, 64), std::max(h, 64)};
}

}  // namespace engine
