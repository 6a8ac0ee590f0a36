// The writing judge's stroke-by-stroke reading, letter by letter on the exercise screen:
// what passes and fails with the stricter check and without it, which stroke a failure
// names, and how the model and the speech show it.
#include <algorithm>

#include "tests/exercises/writing_kit/writing_fixture.h"
#include "ui/exercise_catalogue.h"

using namespace engine;
using namespace writing_test;

namespace {

// The hands of a careful child: creeping, slow and steady, an ordinary pace with a sway,
// a quick shaky one, a very quick one, and one that keeps to one side of the line.
const Hand careful_hands[] = {{1, 0, 1, {0, 0}},  {3, 0, 2, {0, 0}},  {8, 14, 4, {0, 0}},
                              {14, 20, 6, {0, 0}}, {24, 10, 8, {0, 0}}, {8, 0, 2, {0, 0}, 20}};

// A letter that shares little with `letter`: the one thirteen places on.
int other_letter(int letter) { return (letter + 13) % stroke_letter_count; }

struct StrokeWorld : WritingWorld {
  // Exercise 5 with the stricter check on or off, as the settings screen leaves it.
  void open_checked(int letter, bool strict) {
    global().param_prisna_kontrola = strict ? 1 : 0;
    open_model(letter);
  }
  // Colouring in the square the capitals stand in, row by row.
  void fill_box() {
    std::vector<Vec2> zigzag;
    bool rightwards = true;
    for (float y = 150; y <= 550; y += 36, rightwards = !rightwards)
      for (float t = 0; t <= 400; t += 12) zigzag.push_back(on_model({rightwards ? 150 + t : 550 - t, y}));
    draw({zigzag});
  }
  bool passed() { return painter().ai_lock; }
  // Whether the clip is spoken within a few seconds (after what is queued before it).
  bool spoke(std::string_view clip) {
    for (int frame = 0; frame < 400; ++frame, game.world.step(1)) {
      const auto& s = eng().audio().started();
      if (std::any_of(s.begin(), s.end(), [&](const PlayRecord& r) { return r.name == clip; })) return true;
    }
    return false;
  }
};

struct StrokeReading : ::testing::TestWithParam<int> {};

TEST_P(StrokeReading, ACarefulTracingPassesWithTheStricterCheckAndWithout) {
  const int letter = GetParam();
  for (const Hand& hand : careful_hands) {
    SCOPED_TRACE(testing::Message() << letter_of(letter) << " at " << hand.speed << " a frame, " << hand.offset << " aside");
    StrokeWorld w;
    w.open_checked(letter, false);
    w.trace(letter, hand);
    EXPECT_GE(w.check(), ai_painter::pass_rate);
    EXPECT_TRUE(w.passed());
    const stroke_reading& r = w.painter().ai_reading;
    ASSERT_EQ(r.covered.size(), letter_strokes(letter).size());
    // Judged again with the stricter check, the same ink.
    w.painter().ai_strict = true;
    w.judge_now();
    EXPECT_TRUE(w.passed());
    EXPECT_TRUE(r.strict_pass()) << "least written " << r.covered[r.least_covered()] << ", off " << r.off_share();
    EXPECT_EQ(w.ghost().highlighted(), ai_ghost::no_highlight);
  }
}

TEST_P(StrokeReading, AStrokeLeftOutFailsTheStricterCheckAndIsTheOneThatBlinks) {
  const int letter = GetParam();
  const std::size_t strokes = letter_strokes(letter).size();
  for (std::size_t left_out = 0; left_out < strokes; ++left_out) {
    for (bool strict : {false, true}) {
      SCOPED_TRACE(testing::Message() << letter_of(letter) << " without stroke " << left_out << (strict ? ", strict" : ""));
      StrokeWorld w;
      w.open_checked(letter, strict);
      auto path = finger_path(letter, w.origin(), Hand{8, 6, 3, {0, 0}});
      path.erase(path.begin() + static_cast<std::ptrdiff_t>(left_out));
      w.draw(path);
      double rate = w.check();
      const stroke_reading& r = w.painter().ai_reading;
      EXPECT_LT(r.covered[left_out], stroke_reading::strict_covered);
      if (!strict) {
        EXPECT_EQ(w.passed(), rate >= ai_painter::pass_rate);  // the grid alone decides
        if (w.passed()) continue;
      }
      EXPECT_FALSE(w.passed());
      EXPECT_EQ(r.least_covered(), static_cast<int>(left_out));
      EXPECT_EQ(r.reason(), stroke_reading::reason_kind::stroke_missing);
      EXPECT_EQ(w.ghost().highlighted(), static_cast<int>(left_out));
      EXPECT_TRUE(w.spoke(ai_painter::clip_stroke_missing));
    }
  }
}

TEST_P(StrokeReading, AFilledBoxAndAnotherLetterFailTheStricterCheck) {
  const int letter = GetParam();
  {
    SCOPED_TRACE(testing::Message() << letter_of(letter) << " coloured in");
    StrokeWorld w;
    w.open_checked(letter, true);
    w.fill_box();
    w.check();
    EXPECT_FALSE(w.passed());
    EXPECT_EQ(w.painter().ai_reading.reason(), stroke_reading::reason_kind::off_the_letter);
    EXPECT_EQ(w.ghost().highlighted(), ai_ghost::highlight_whole);
    EXPECT_TRUE(w.spoke(ai_painter::clip_off_the_letter));
  }
  {
    SCOPED_TRACE(testing::Message() << letter_of(other_letter(letter)) << " written over " << letter_of(letter));
    StrokeWorld w;
    w.open_checked(letter, true);
    w.draw(finger_path(other_letter(letter), w.origin(), Hand{8, 6, 3, {0, 0}}));
    w.check();
    EXPECT_FALSE(w.passed());
    EXPECT_NE(w.ghost().highlighted(), ai_ghost::no_highlight);
  }
}

TEST_P(StrokeReading, ASingleDotFailsWithTheStricterCheckAndWithout) {
  const int letter = GetParam();
  for (bool strict : {false, true}) {
    SCOPED_TRACE(testing::Message() << letter_of(letter) << (strict ? ", strict" : ""));
    StrokeWorld w;
    w.open_checked(letter, strict);
    Vec2 start = w.on_model(letter_strokes(letter).front().front());
    w.game.world.tap(start.x, start.y);
    EXPECT_EQ(w.ink(), 1);
    EXPECT_LT(w.check(), ai_painter::pass_rate);
    EXPECT_FALSE(w.passed());
    EXPECT_EQ(w.ghost().highlighted(), w.painter().ai_reading.least_covered());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLetter, StrokeReading, ::testing::Range(0, stroke_letter_count),
                         [](const ::testing::TestParamInfo<int>& info) { return letter_of(info.param); });

// S written over B, the fault the grid lets through.
TEST(StrokeReadingCases, SOverBPassesTheGridButNotTheStricterCheck) {
  StrokeWorld w;
  w.open_checked(1, false);
  w.trace(18, Hand{8, 6, 3, {0, 0}});
  EXPECT_GE(w.check(), ai_painter::pass_rate);
  EXPECT_TRUE(w.passed());
  StrokeWorld strict;
  strict.open_checked(1, true);
  strict.trace(18, Hand{8, 6, 3, {0, 0}});
  strict.check();
  EXPECT_FALSE(strict.passed());
  EXPECT_EQ(strict.painter().ai_reading.reason(), stroke_reading::reason_kind::stroke_missing);
}

// The blinking: lit and dark in turns, for a while, then the faint model alone; a pass
// ends it at once. With no ink at all the first stroke is the one to start with.
TEST(StrokeReadingCases, TheNamedStrokeBlinksForAWhileAndAPassEndsIt) {
  StrokeWorld w;
  w.open_checked(4, true);  // E
  w.check();
  ai_ghost& model = w.ghost();
  EXPECT_EQ(model.highlighted(), 0);
  EXPECT_EQ(w.controller().exercise_text_special, "Zkus to ještě jednou");
  EXPECT_TRUE(model.highlight_lit());
  w.game.world.step(ai_ghost::blink_frames);
  EXPECT_FALSE(model.highlight_lit());
  w.game.world.step(ai_ghost::blink_frames);
  EXPECT_TRUE(model.highlight_lit());
  w.game.world.step(ai_ghost::highlight_frames);
  EXPECT_EQ(model.highlighted(), ai_ghost::no_highlight);
  EXPECT_FALSE(model.highlight_lit());

  // The first stroke written, the second left: it blinks, and the speech says to finish it.
  auto path = finger_path(4, w.origin(), Hand{6, 0, 2, {0, 0}});
  w.draw({path[0], path[2], path[3]});
  w.check();
  EXPECT_EQ(model.highlighted(), 1);
  EXPECT_TRUE(w.spoke(ai_painter::clip_stroke_missing));
  w.trace(4, Hand{6, 0, 2, {0, 0}});
  w.check();
  EXPECT_TRUE(w.passed());
  EXPECT_EQ(model.highlighted(), ai_ghost::no_highlight);
}

// What the model draws while a stroke blinks: the stroke once more, in the warm colour.
TEST(StrokeReadingCases, TheLitStrokeIsDrawnOverTheModelInItsOwnColour) {
  StrokeWorld w;
  w.open_checked(19, true);  // T: the bar, then the stem
  auto path = finger_path(19, w.origin(), Hand{6, 0, 2, {0, 0}});
  w.draw({path[0]});
  w.check();
  ASSERT_EQ(w.ghost().highlighted(), 1);
  w.game.world.step(1);
  ASSERT_TRUE(w.ghost().highlight_lit());
  Colour lit = mix(ai_ghost::paper_colour, ai_ghost::highlight_colour, ai_ghost::highlight_alpha);
  auto lit_lines = [&] {
    int n = 0;
    for (const DrawCmd& c : w.eng().last_frame())
      if (c.kind == DrawKind::line && c.colour == lit) ++n;
    return n;
  };
  EXPECT_EQ(lit_lines(), 1);  // the stem is one straight piece
  w.game.world.step(ai_ghost::blink_frames);
  EXPECT_EQ(lit_lines(), 0);
}

// The option reaches the judge of the writing exercise only; the learning exercise's
// writing stage is judged as ever.
TEST(StrokeReadingCases, TheOptionReachesTheWritingExercisesJudgeOnly) {
  for (int on : {0, 1}) {
    StrokeWorld w;
    w.open_checked(0, on == 1);
    EXPECT_EQ(w.painter().ai_strict, on == 1);
  }
  global().param_prisna_kontrola = 1;
  EXPECT_TRUE(strict_check_wanted(catalogue_entry(5)));
  EXPECT_FALSE(strict_check_wanted(catalogue_entry(3)));
  EXPECT_FALSE(strict_check_wanted(nullptr));
  global().param_prisna_kontrola = 0;
  EXPECT_FALSE(strict_check_wanted(catalogue_entry(5)));
}

// The reading on its own, on small fixtures: the ends of its range.
TEST(StrokeReadingFixtures, NoInkNoStrokeAndALoneDot) {
  const std::vector<std::vector<Vec2>> bar_and_dot = {{{0, 0}, {100, 0}}, {{300, 0}}};
  stroke_reading none = read_strokes(bar_and_dot, {});
  EXPECT_EQ(none.covered, (std::vector<float>{0, 0}));
  EXPECT_FLOAT_EQ(none.off_share(), 0);
  EXPECT_EQ(none.least_covered(), 0);  // nothing written: start with the first
  EXPECT_EQ(none.reason(), stroke_reading::reason_kind::stroke_missing);
  EXPECT_FALSE(none.strict_pass());

  // One dot by the bar's start, which reaches about half its samples; one on the lone
  // point; one far off: the bar is what is missing.
  stroke_reading half = read_strokes(bar_and_dot, {{10, 5}, {301, 30}, {150, 300}});
  EXPECT_GT(half.covered[0], 0.4f);
  EXPECT_LT(half.covered[0], 0.7f);
  EXPECT_FLOAT_EQ(half.covered[1], 1);
  EXPECT_EQ(half.ink_off, 1);
  EXPECT_EQ(half.least_covered(), 0);
  EXPECT_EQ(half.reason(), stroke_reading::reason_kind::off_the_letter);  // a third of the ink is off

  // No strokes at all: nothing to pass, every dot off.
  stroke_reading empty = read_strokes({}, {{0, 0}});
  EXPECT_EQ(empty.least_covered(), -1);
  EXPECT_EQ(empty.ink_off, 1);
  EXPECT_FALSE(empty.strict_pass());
}

}  // namespace

// Every letter with a mark, capital and small, written without its mark: the grid may
// take it, the stricter check does not, and the mark (its last stroke) blinks. CH without
// its H fails the same way.
TEST(StrokeReadingCases, AMarkedLetterWithoutItsMarkFailsTheStricterCheckAndTheMarkBlinks) {
  int checked = 0;
  for (int model = 26; model < stroke_letter_count; ++model) {
    if (!is_marked_letter(model_letter(model))) continue;
    SCOPED_TRACE(testing::Message() << letter_of(model));
    StrokeWorld w;
    global().param_prisna_kontrola = 1;
    w.open_model(model);
    ASSERT_EQ(w.ghost().letter(), model);
    auto path = finger_path(model, w.origin(), Hand{8, 6, 3, {0, 0}});
    const int mark = static_cast<int>(path.size()) - 1;
    path.pop_back();
    w.draw(path);
    w.check();
    EXPECT_FALSE(w.passed());
    EXPECT_EQ(w.painter().ai_reading.least_covered(), mark);
    EXPECT_EQ(w.ghost().highlighted(), mark);
    ++checked;
  }
  EXPECT_EQ(checked, 32);  // 16 capitals, 16 small letters
}
