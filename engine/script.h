#pragma once
// The driver script of headless runs: gestures, waits, screenshots and checks, one
// command a line. Parsed whole before the run, so a bad line stops it before frame one.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/types.h"

namespace engine {

struct ScriptOp {
  enum class Kind { frame, shot, expect_screen, quit, start_over };
  Kind kind = Kind::frame;
  std::optional<InputEvent> event;  // frame: the event pushed before its first frame
  int frames = 1;                   // frame: how many frames (a wait or a drag runs many at once)
  std::string text;                 // shot: file; expect_screen: name; start_over: data folder
  Size display{};                   // start_over: the display to adapt to
  int line = 0;
  // A drag is one op of steps + 2 frames whatever its length: press at `event`, `steps`
  // moves towards drag_to, release there. Its events are made as the frames run.
  int drag_steps = 0;
  InputEvent drag_to{};

  // The event to push before frame k (0 <= k < frames), if any.
  std::optional<InputEvent> event_at(int k) const;
};

struct Script {
  std::vector<ScriptOp> ops;
  std::string error;  // "line N: ..." when the script did not parse
};

// Longest wait and most drag steps a line may ask for; larger numbers are refused, not
// rounded.
inline constexpr int script_max_wait = 1'000'000'000;
inline constexpr int script_max_drag_steps = 100'000;
// The longest recorded play is a few thousand lines; a file far past that is a mistake.
inline constexpr std::size_t script_max_bytes = 4 * 1024 * 1024;
inline constexpr int script_max_lines = 1'000'000;

Script parse_script(const std::string& source);
// Reads and parses a script file; a path that is not a readable regular file is an error.
Script load_script(const std::string& path);

}  // namespace engine
