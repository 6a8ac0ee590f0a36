/*
 * Keeps the window's size and full-screen flag in a one-line text file such as "1280 720 0", and
 * works out a window size from the desktop's. Loading accepts a file whole or not at all, and a
 * failed save is only logged.
 */
#include "engine/sdl/window_state.h"

#include <algorithm>
#include <sstream>

#include "engine/log.h"
#include "engine/safe_file.h"

namespace engine {

std::optional<WindowState> load_window_state(const std::string& data_dir) {
  // A few numbers; a link, a folder or a pipe in its place is not read at all.
  FileRead file = read_regular_file(data_dir + "/" + window_state_file, 256);
  if (file.kind != FileRead::Kind::ok) return std::nullopt;
  std::istringstream in(file.text);
  WindowState s;
  int full = 0;
  if (!(in >> s.size.w >> s.size.h >> full)) return std::nullopt;
  // The lower limit matches the smallest size fit_window returns.
  if (s.size.w < 64 || s.size.h < 64 || s.size.w > 16384 || s.size.h > 16384 || (full != 0 && full != 1))
    return std::nullopt;
  s.fullscreen = full == 1;
  return s;
}

void save_window_state(const std::string& data_dir, const WindowState& state) {
  const std::string text = std::to_string(state.size.w) + ' ' + std::to_string(state.size.h) + ' ' +
                           (state.fullscreen ? '1' : '0') + '\n';
  std::optional<std::string> problem = make_private_dirs(data_dir);
  // Written only once the folder is there; leftovers are cleared only after a successful
  // replacement.
  if (!problem) problem = replace_file(data_dir, window_state_file, text);
  if (problem) log_line("Window size not kept: " + *problem);
  else remove_stale_temporaries(data_dir, window_state_file);
}

// Usable 1920x1040, desktop 1920x1080 and share 0.85 give 1632x884; that width would need a height
// of 918, so the height decides: 1571x884.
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
