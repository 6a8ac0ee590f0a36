#include "engine/script.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool read_numbers(std::istringstream& in, std::vector<float>& out, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    float v;
    if (!(in >> v)) return false;
    out.push_back(v);
  }
  std::string extra;
  return !(in >> extra);
}

void frame(Script& s, int line, std::optional<InputEvent> e = std::nullopt, int frames = 1) {
  ScriptOp op;
  op.kind = ScriptOp::Kind::frame, op.event = e, op.line = line, op.frames = frames;
  s.ops.push_back(op);
}

}  // namespace

Script parse_script(const std::string& source) {
  Script s;
  std::istringstream lines(source);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    std::string body = raw.substr(0, raw.find('#'));
    std::istringstream in(body);
    std::string cmd;
    if (!(in >> cmd)) continue;
    std::vector<float> v;
    auto fail = [&](const std::string& why) {
      s.error = "line " + std::to_string(number) + ": " + why + ": " + raw;
      s.ops.clear();
      return s;
    };
    if (cmd == "wait") {
      if (!read_numbers(in, v, 1) || v[0] < 0 || v[0] > 1e9f || v[0] != static_cast<float>(static_cast<int>(v[0])))
        return fail("wait needs a whole number of frames");
      if (v[0] > 0) frame(s, number, std::nullopt, static_cast<int>(v[0]));
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
      if (!read_numbers(in, v, 2)) return fail(cmd + " needs X Y");
      InputKind kind = cmd == "press" ? InputKind::press : cmd == "move" ? InputKind::move : InputKind::release;
      frame(s, number, InputEvent{kind, v[0], v[1]});
    } else if (cmd == "tap") {
      if (!read_numbers(in, v, 2)) return fail("tap needs X Y");
      frame(s, number, InputEvent{InputKind::press, v[0], v[1]});
      frame(s, number);
      frame(s, number, InputEvent{InputKind::release, v[0], v[1]});
    } else if (cmd == "drag") {
      if (!read_numbers(in, v, 5) || v[4] < 1 || v[4] > 100000 || v[4] != static_cast<float>(static_cast<int>(v[4])))
        return fail("drag needs X1 Y1 X2 Y2 STEPS");
      int steps = static_cast<int>(v[4]);
      frame(s, number, InputEvent{InputKind::press, v[0], v[1]});
      for (int k = 1; k <= steps; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(steps);
        frame(s, number, InputEvent{InputKind::move, v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t});
      }
      frame(s, number, InputEvent{InputKind::release, v[2], v[3]});
    } else if (cmd == "key") {
      std::string key, extra;
      if (!(in >> key) || key != "back" || (in >> extra)) return fail("only 'key back' is known");
      frame(s, number, InputEvent{InputKind::back, 0, 0});
    } else if (cmd == "shot" || cmd == "expect-screen") {
      std::string arg, extra;
      if (!(in >> arg) || (in >> extra)) return fail(cmd + " needs one argument");
      ScriptOp op;
      op.kind = cmd == "shot" ? ScriptOp::Kind::shot : ScriptOp::Kind::expect_screen;
      op.text = arg, op.line = number;
      s.ops.push_back(op);
    } else if (cmd == "quit") {
      std::string extra;
      if (in >> extra) return fail("quit takes nothing");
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
  std::ifstream in(path);
  if (!in) {
    Script s;
    s.error = "cannot read script " + path;
    return s;
  }
  std::stringstream all;
  all << in.rdbuf();
  return parse_script(all.str());
}

}  // namespace engine
