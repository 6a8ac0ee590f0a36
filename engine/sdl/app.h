#pragma once
// The game binary's run: command line, backend choice, the frame loop and the script
// driver. The game gives one function that registers its screens, creates its
// persistent instances and starts the first screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/renderer_choice.h"

namespace engine {

struct AppOptions {
  bool headless = false;
  Size display{};  // 0x0: the real display (headless: 1920x1080)
  std::optional<std::uint64_t> seed;
  std::string data_dir;   // empty: the platform's storage area
  std::string script;
  std::string asset_dir;  // empty: next to the binary, else the build's folder
  bool trace_sound = false;
  bool fullscreen = false;
  bool help = false;     // --help, -h: print the options and exit
  bool version = false;  // --version: print the version and exit
  RendererPick renderer = RendererPick::automatic;  // the window's; VRINDLA_RENDERER when automatic
};

// Parses the options; on a bad one returns nullopt and sets `error`.
std::optional<AppOptions> parse_options(int argc, char** argv, std::string& error);

using GameStart = std::function<void(Engine&)>;

// What the game's first screen shows and plays on its first frame: a window's start
// decodes these pictures and clips (by name) on threads of their own while SDL and the
// window come up.
struct FirstFrame {
  std::vector<std::string> pictures;
  std::vector<std::string> clips;
};

// Runs the game to its end and returns the process exit code: 0 normally, 2 for a bad
// command line or script line, 3 when a script's expect-screen failed, 1 after an
// unhandled failure or when a window is asked for and there is no display. Relative
// paths of the command line and of a script's shots start in the caller's folder.
int run_app(int argc, char** argv, const GameStart& start, const FirstFrame& first = {});

}  // namespace engine
