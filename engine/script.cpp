#include "engine/script.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// Coordinates far past any canvas are a typo, not a gesture.
constexpr float max_coordinate = 1e6f;

// A whole number in lo..hi, written exactly (no sign other than '-', no fraction, no exponent).
bool read_int(std::istringstream& in, int lo, int hi, int& out) {
  std::string token;
  if (!(in >> token)) return false;
  long long v = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || end != token.data() + token.size() || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// A plain decimal number, as std::from_chars reads one (no '+' in front, no hexadecimal,
// nothing around it), through strtof: not every C++ library reads floats with from_chars.
bool read_decimal(const std::string& token, float& out) {
  if (token.empty() || token[0] == '+') return false;
  for (char c : token)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtof(token.c_str(), &end);
  return errno != ERANGE && end == token.c_str() + token.size();
}

bool read_coordinate(std::istringstream& in, float& out) {
  std::string token;
  if (!(in >> token)) return false;
  return read_decimal(token, out) && std::isfinite(out) && std::fabs(out) <= max_coordinate;
}

bool read_coordinates(std::istringstream& in, float* out, int n) {
  for (int k = 0; k < n; ++k)
    if (!read_coordinate(in, out[k])) return false;
  return true;
}

// "WxH", each side a whole number of 64 to 16384 (the command line's --display bounds
// its canvas further).
bool read_size(const std::string& token, Size& out) {
  auto x = token.find('x');
  if (x == std::string::npos) return false;
  auto side = [](const char* from, const char* to, int& v) {
    auto [end, ec] = std::from_chars(from, to, v);
    return ec == std::errc() && end == to && v >= 64 && v <= 16384;
  };
  return side(token.data(), token.data() + x, out.w) && side(token.data() + x + 1, token.data() + token.size(), out.h);
}

bool at_end(std::istringstream& in) {
  std::string extra;
  return !(in >> extra);
}

void frame(Script& s, int line, std::optional<InputEvent> e = std::nullopt, int frames = 1) {
  ScriptOp op;
  op.kind = ScriptOp::Kind::frame, op.event = e, op.line = line, op.frames = frames;
  s.ops.push_back(op);
}

}  // namespace

std::optional<InputEvent> ScriptOp::event_at(int k) const {
  if (drag_steps == 0) return k == 0 ? event : std::nullopt;
  if (k == 0) return event;
  if (k > drag_steps) return InputEvent{InputKind::release, drag_to.x, drag_to.y};
  const float t = static_cast<float>(k) / static_cast<float>(drag_steps);
  return InputEvent{InputKind::move, event->x + (drag_to.x - event->x) * t, event->y + (drag_to.y - event->y) * t};
}

Script parse_script(const std::string& source) {
  Script s;
  std::istringstream lines(source);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    if (++number > script_max_lines) {
      s.error = "more than " + std::to_string(script_max_lines) + " lines";
      s.ops.clear();
      return s;
    }
    std::string body = raw.substr(0, raw.find('#'));
    std::istringstream in(body);
    std::string cmd;
    if (!(in >> cmd)) continue;
    float v[4] = {};
    auto fail = [&](const std::string& why) {
      s.error = "line " + std::to_string(number) + ": " + why + ": " + raw;
      s.ops.clear();
      return s;
    };
    if (cmd == "wait") {
      int frames = 0;
      if (!read_int(in, 0, script_max_wait, frames) || !at_end(in))
        return fail("wait needs a whole number of frames, at most " + std::to_string(script_max_wait));
      if (frames > 0) frame(s, number, std::nullopt, frames);
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
      if (!read_coordinates(in, v, 2) || !at_end(in)) return fail(cmd + " needs X Y");
      InputKind kind = cmd == "press" ? InputKind::press : cmd == "move" ? InputKind::move : InputKind::release;
      frame(s, number, InputEvent{kind, v[0], v[1]});
    } else if (cmd == "tap") {
      if (!read_coordinates(in, v, 2) || !at_end(in)) return fail("tap needs X Y");
      frame(s, number, InputEvent{InputKind::press, v[0], v[1]});
      frame(s, number);
      frame(s, number, InputEvent{InputKind::release, v[0], v[1]});
    } else if (cmd == "drag") {
      int steps = 0;
      if (!read_coordinates(in, v, 4) || !read_int(in, 1, script_max_drag_steps, steps) || !at_end(in))
        return fail("drag needs X1 Y1 X2 Y2 STEPS (1 to " + std::to_string(script_max_drag_steps) + ")");
      ScriptOp op;
      op.kind = ScriptOp::Kind::frame, op.line = number, op.frames = steps + 2;
      op.event = InputEvent{InputKind::press, v[0], v[1]};
      op.drag_steps = steps, op.drag_to = InputEvent{InputKind::move, v[2], v[3]};
      s.ops.push_back(op);
    } else if (cmd == "key") {
      std::string key;
      if (!(in >> key) || key != "back" || !at_end(in)) return fail("only 'key back' is known");
      frame(s, number, InputEvent{InputKind::back, 0, 0});
    } else if (cmd == "shot" || cmd == "expect-screen") {
      std::string arg;
      if (!(in >> arg) || !at_end(in)) return fail(cmd + " needs one argument");
      ScriptOp op;
      op.kind = cmd == "shot" ? ScriptOp::Kind::shot : ScriptOp::Kind::expect_screen;
      op.text = arg, op.line = number;
      s.ops.push_back(op);
    } else if (cmd == "start-over") {
      // Plays joined into one run (a benchmark of the whole game in one process): each
      // goes on from a fresh start of the game on its own display and data folder.
      std::string size, folder;
      ScriptOp op;
      if (!(in >> size >> folder) || !at_end(in) || !read_size(size, op.display))
        return fail("start-over needs WxH FOLDER");
      op.kind = ScriptOp::Kind::start_over, op.text = folder, op.line = number;
      s.ops.push_back(op);
    } else if (cmd == "quit") {
      if (!at_end(in)) return fail("quit takes nothing");
      ScriptOp op;
      op.kind = ScriptOp::Kind::quit, op.line = number;
      s.ops.push_back(op);
    } else {
      return fail("unknown command '" + cmd + "'");
    }
  }
  return s;
}

Script load_script(const std::string& path) {
  Script s;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    s.error = "cannot read script " + path + ": " + std::error_code(errno, std::generic_category()).message();
    return s;
  }
  if (!S_ISREG(info.st_mode)) {
    s.error = "cannot read script " + path + ": not a regular file";
    return s;
  }
  const std::string too_large = "script " + path + " is larger than " + std::to_string(script_max_bytes) + " bytes";
  if (info.st_size > static_cast<off_t>(script_max_bytes)) {
    s.error = too_large;
    return s;
  }
  // Read with a bound of its own: the file may grow after the look at its size. In
  // pieces, so a script of a few lines does not fill a buffer of the largest one first.
  std::ifstream in(path, std::ios::binary);
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size) + 1);
  char piece[64 * 1024];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > script_max_bytes) {
      s.error = too_large;
      return s;
    }
  }
  if (in.bad()) {
    s.error = "cannot read script " + path;
    return s;
  }
  return parse_script(text);
}

}  // namespace engine
