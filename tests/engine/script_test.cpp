// The driver script: what each command expands to, and that a bad line names itself.
#include <gtest/gtest.h>

#include "engine/script.h"

using namespace engine;

namespace {

TEST(Script, CommandsExpandToFramesInOrder) {
  Script s = parse_script(
      "# a comment line\n"
      "wait 2\n"
      "tap 10 20   # press, hold, release\n"
      "drag 0 0 100 50 4\n"
      "key back\n"
      "shot out/a.png\n"
      "expect-screen menu\n"
      "press 5 6\nmove 7 8\nrelease 9 10\n"
      "quit\n");
  ASSERT_TRUE(s.error.empty()) << s.error;
  int frames = 0;
  for (auto& op : s.ops)
    if (op.kind == ScriptOp::Kind::frame) frames += op.frames;
  EXPECT_EQ(frames, 2 + 3 + 6 + 1 + 3);
  EXPECT_EQ(s.ops[0].frames, 2);  // a wait is one op of many frames, however long
  EXPECT_EQ(s.ops[1].event->kind, InputKind::press);
  EXPECT_FALSE(s.ops[2].event.has_value());
  EXPECT_EQ(s.ops[3].event->kind, InputKind::release);
  // drag: press at the start, four moves, release at the end
  EXPECT_EQ(s.ops[4].event->kind, InputKind::press);
  EXPECT_FLOAT_EQ(s.ops[6].event->x, 50);
  EXPECT_FLOAT_EQ(s.ops[6].event->y, 25);
  EXPECT_EQ(s.ops[9].event->kind, InputKind::release);
  EXPECT_FLOAT_EQ(s.ops[9].event->x, 100);
  EXPECT_EQ(s.ops[10].event->kind, InputKind::back);
  EXPECT_EQ(s.ops[11].kind, ScriptOp::Kind::shot);
  EXPECT_EQ(s.ops[11].text, "out/a.png");
  EXPECT_EQ(s.ops[12].kind, ScriptOp::Kind::expect_screen);
  EXPECT_EQ(s.ops.back().kind, ScriptOp::Kind::quit);
}

TEST(Script, AMalformedLineStopsTheRunAndNamesTheLine) {
  const char* bad[] = {"wait", "wait x", "wait 1.5", "wait -1", "tap 1", "tap 1 2 3", "drag 1 2 3 4",
                       "drag 1 2 3 4 0", "key home", "shot", "shot a b", "expect-screen", "quit now", "jump 1 2"};
  for (const char* line : bad) {
    Script s = parse_script(std::string("wait 1\n\n") + line + "\n");
    EXPECT_EQ(s.error.rfind("line 3:", 0), 0u) << line << " -> " << s.error;
    EXPECT_TRUE(s.ops.empty()) << line;
  }
}

}  // namespace
