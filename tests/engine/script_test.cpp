// The driver script: what each command expands to, and that a bad line names itself.
#include "engine/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/data_dir.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

// Script text goes through parse_script, which gives back either a list of ops or an error that
// starts with the line's number. The tests look up ops by index, so they also fix how many ops
// each command makes and in which order. An op covers one or more frames, and event_at gives the
// input due on a frame counted from the op's start. The last tests cover reading a script from
// disk and choosing the user's data folder.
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
  // The wait gives 2, the tap 3, the drag 6, the key 1, and press, move and release one each. The
  // shot, expect-screen and quit ops have kinds of their own and add no frames.
  EXPECT_EQ(frames, 2 + 3 + 6 + 1 + 3);
  EXPECT_EQ(s.ops[0].frames, 2);  // a wait is one op of many frames, however long
  // The tap fills ops 1 to 3: press, a hold with no event, release. So the drag is op 4 and the
  // key op 5.
  EXPECT_EQ(s.ops[1].event->kind, InputKind::press);
  EXPECT_FALSE(s.ops[2].event.has_value());
  EXPECT_EQ(s.ops[3].event->kind, InputKind::release);
  // drag: one op of six frames, press at the start, four moves, release at the end
  const ScriptOp& drag = s.ops[4];
  EXPECT_EQ(drag.frames, 6);
  EXPECT_EQ(drag.event_at(0)->kind, InputKind::press);
  EXPECT_EQ(drag.event_at(2)->kind, InputKind::move);
  // Frame 2 is the second of four moves, halfway from (0, 0) to (100, 50). The fourth move already
  // reaches the end, and the release repeats that point.
  EXPECT_FLOAT_EQ(drag.event_at(2)->x, 50);
  EXPECT_FLOAT_EQ(drag.event_at(2)->y, 25);
  EXPECT_FLOAT_EQ(drag.event_at(4)->x, 100);
  EXPECT_EQ(drag.event_at(5)->kind, InputKind::release);
  EXPECT_FLOAT_EQ(drag.event_at(5)->x, 100);
  EXPECT_EQ(s.ops[1].event_at(0)->kind, InputKind::press);
  EXPECT_FALSE(s.ops[1].event_at(1).has_value());
  EXPECT_EQ(s.ops[5].event->kind, InputKind::back);
  EXPECT_EQ(s.ops[6].kind, ScriptOp::Kind::shot);
  EXPECT_EQ(s.ops[6].text, "out/a.png");
  EXPECT_EQ(s.ops[7].kind, ScriptOp::Kind::expect_screen);
  EXPECT_EQ(s.ops.back().kind, ScriptOp::Kind::quit);
}

TEST(Script, AMalformedLineStopsTheRunAndNamesTheLine) {
  // Several of these, such as 1e3, +5, 0x1p3, nan and inf, would pass strtod, so the parser has to
  // be stricter than that. 1000000001 and 100001 are one more than values the next test accepts.
  const char* bad[] = {"wait", "wait x", "wait 1.5", "wait -1", "wait 1000000001", "wait 1e3", "wait +5",
                       "wait 99999999999999999999", "tap 1", "tap 1 2 3", "tap nan 2", "tap 1 inf", "tap 1e9 2",
                       "tap +1 2", "tap 0x1p3 2", "tap 1e99 2", "tap 1.5. 2", "tap - 2",
                       "drag 1 2 3 4", "drag 1 2 3 4 0", "drag 1 2 3 4 100001", "drag 1 2 3 4 2.5", "key home",
                       "shot", "shot a b", "expect-screen", "quit now", "jump 1 2",
                       "start-over", "start-over 1920x1080", "start-over 1920 d", "start-over 63x1080 d",
                       "start-over 1920x16385 d", "start-over 1920x1080x2 d", "start-over 1920x1080 d e"};
  for (const char* line : bad) {
    Script s = parse_script(std::string("wait 1\n\n") + line + "\n");
    EXPECT_EQ(s.error.rfind("line 3:", 0), 0u) << line << " -> " << s.error;
    // The valid wait before the bad line is dropped too, so no part of a broken script is left to
    // run.
    EXPECT_TRUE(s.ops.empty()) << line;
  }
}

// Long gestures cost one op, not one op a frame: a script of long drags stays small.
TEST(Script, NumbersAreExactAndADragIsOneOpHoweverLong) {
  Script s = parse_script("wait 1000000000\ndrag 0 0 10 10 100000\ntap 1.5 -2.25\n");
  ASSERT_TRUE(s.error.empty()) << s.error;
  // One op for the wait, one for the drag and three for the tap.
  ASSERT_EQ(s.ops.size(), 5u);
  EXPECT_EQ(s.ops[0].frames, 1000000000);
  // 100000 moves, plus a frame each for the press and the release.
  EXPECT_EQ(s.ops[1].frames, 100002);
  EXPECT_FLOAT_EQ(s.ops[1].event_at(50000)->x, 5);
  EXPECT_FLOAT_EQ(s.ops[2].event->x, 1.5f);
  EXPECT_FLOAT_EQ(s.ops[2].event->y, -2.25f);
}

// Plays joined in one run: each start-over carries its display and its data folder.
TEST(Script, AStartOverCarriesItsDisplayAndFolder) {
  Script s = parse_script("wait 5\nstart-over 1440x1080 data/second  # the next play\nwait 1\n");
  ASSERT_TRUE(s.error.empty()) << s.error;
  ASSERT_EQ(s.ops.size(), 3u);
  EXPECT_EQ(s.ops[1].kind, ScriptOp::Kind::start_over);
  EXPECT_EQ(s.ops[1].display, (Size{1440, 1080}));
  EXPECT_EQ(s.ops[1].text, "data/second");
  EXPECT_EQ(s.ops[1].line, 2);
}

TEST(Script, OnlyAReadableRegularFileIsAScript) {
  test_support::TempDir dir;
  EXPECT_NE(load_script(dir.path().string()).error.find("not a regular file"), std::string::npos);
  EXPECT_NE(load_script((dir.path() / "absent").string()).error.find("cannot read"), std::string::npos);
  // An empty file is a valid script, not a failed read.
  std::ofstream(dir.path() / "empty.script") << "";
  EXPECT_TRUE(load_script((dir.path() / "empty.script").string()).error.empty());
}

TEST(DataDir, AnEmptyOrRelativeXdgSettingCountsAsUnset) {
  // A trailing slash must not double up in the result, for either folder.
  EXPECT_EQ(user_data_dir("/x/data/", "/home/ema"), "/x/data/vrindla");
  EXPECT_EQ(user_data_dir("", "/home/ema"), "/home/ema/.local/share/vrindla");
  EXPECT_EQ(user_data_dir("data", "/home/ema/"), "/home/ema/.local/share/vrindla");
  // With neither folder known the result is empty, and null counts the same as an empty setting.
  EXPECT_EQ(user_data_dir(nullptr, nullptr), "");
  EXPECT_EQ(user_data_dir("", ""), "");
}

}  // namespace
