#pragma once
// The window's size and full-screen state between runs, in a small file of its own in
// the storage area ("window.txt": width, height, 0 or 1), beside the save file but not
// in it: it belongs to the computer, not to the child's progress.
#include <optional>
#include <string>

#include "engine/types.h"

namespace engine {

struct WindowState {
  Size size{};  // the window's size when not full screen
  bool fullscreen = false;
};

inline constexpr const char* window_state_file = "window.txt";

// nullopt when the file is missing or not a plausible size.
std::optional<WindowState> load_window_state(const std::string& data_dir);
void save_window_state(const std::string& data_dir, const WindowState& state);

// The largest window of the desktop's own shape (so the canvas, which adapts to the
// desktop, fills it without bars) that fits in `share` of the usable desktop area.
Size fit_window(Size usable, Size desktop, double share = 0.85);

// The smallest window a user can drag it to: the letters stay readable.
inline constexpr Size min_window_size{480, 270};

}  // namespace engine
