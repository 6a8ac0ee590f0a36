#pragma once
// The driver script of headless runs: gestures, waits, screenshots and checks, one
// command a line. Parsed whole before the run, so a bad line stops it before frame one.
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

struct ScriptOp {
  enum class Kind { frame, shot, expect_screen, quit };
  Kind kind = Kind::frame;
  std::optional<InputEvent> event;  // frame: the event pushed before it runs
  int frames = 1;                   // frame: how many frames (a wait runs many at once)
  std::string text;                 // shot: file; expect_screen: name
  int line = 0;
};

struct Script {
  std::vector<ScriptOp> ops;
  std::string error;  // "line N: ..." when the script did not parse
};

Script parse_script(const std::string& source);
Script load_script(const std::string& path);

}  // namespace engine
