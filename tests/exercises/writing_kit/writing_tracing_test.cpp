// Tracing every letter with the pointer, as a child's finger would: along the model's
// strokes it passes at any sensible speed and with a shaky hand; beside the model, or
// kept well off its middle, it fails.
#include "tests/exercises/writing_kit/writing_fixture.h"

using namespace writing_test;

namespace {

struct WritingTrace : ::testing::TestWithParam<int> {};

TEST_P(WritingTrace, AlongTheStrokesPassesAtEverySpeed) {
  const int letter = GetParam();
  // Creeping, slow and steady, an ordinary pace with a sway across the line, and a quick,
  // shaky one.
  const Hand hands[] = {{1, 0, 1, {0, 0}}, {3, 0, 2, {0, 0}}, {8, 14, 4, {0, 0}}, {14, 20, 6, {0, 0}}, {24, 10, 8, {0, 0}}};
  for (const Hand& hand : hands) {
    SCOPED_TRACE(testing::Message() << letter_of(letter) << " at " << hand.speed << " a frame");
    WritingWorld w;
    w.open_model(letter);
    ASSERT_EQ(w.ghost().letter(), letter);
    w.trace(letter, hand);
    EXPECT_GE(w.check(), 40);
    EXPECT_TRUE(w.painter().ai_lock);
  }
}

// The slowest careful tracing, creeping with a sway and a shaky finger, never runs out of
// ink before the letter is whole.
TEST_P(WritingTrace, TheSlowestCarefulTracingNeverRunsOutOfInk) {
  const int letter = GetParam();
  for (const Hand& hand : {Hand{1, 0, 2, {0, 0}}, Hand{1, 14, 4, {0, 0}}}) {
    SCOPED_TRACE(testing::Message() << letter_of(letter) << " with a sway of " << hand.sway);
    WritingWorld w;
    w.open_model(letter);
    w.trace(letter, hand);
    EXPECT_LT(w.ink(), ai_painter::max_ink);
    EXPECT_GE(w.check(), 40);
  }
}

TEST_P(WritingTrace, BesideTheModelFails) {
  const int letter = GetParam();
  SCOPED_TRACE(testing::Message() << letter_of(letter));
  WritingWorld w;
  w.open_model(letter);
  // The whole letter written again a hand's width to the right and a little lower.
  w.trace(letter, Hand{8, 4, 4, {120, 40}});
  EXPECT_LT(w.check(), 40);
  EXPECT_FALSE(w.painter().ai_lock);
}

TEST_P(WritingTrace, AlongTheModelsEdgeFails) {
  const int letter = GetParam();
  SCOPED_TRACE(testing::Message() << letter_of(letter));
  WritingWorld w;
  w.open_model(letter);
  // Along the strokes, but with the finger on the model's edge all the way: half the
  // line is off the model, and what is off cancels what is on.
  w.trace(letter, Hand{6, 0, 0, {0, 0}, ai_ghost::pen_radius});
  EXPECT_LT(w.check(), 40);
}

INSTANTIATE_TEST_SUITE_P(EveryLetter, WritingTrace, ::testing::Range(0, stroke_letter_count),
                         [](const ::testing::TestParamInfo<int>& info) { return letter_of(info.param); });

}  // namespace
