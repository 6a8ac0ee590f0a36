// Exercise 5's controller and the model: which letter a task gets, and how the model is
// drawn and what it covers.
#include <set>

#include "tests/exercises/writing_kit/writing_fixture.h"

using namespace engine;
using namespace writing_test;

namespace {

struct WritingExercise : ::testing::Test, WritingWorld {
  // The letters of `tasks` tasks in a row, each on a freshly started screen.
  std::vector<std::string> letters(int tasks) {
    std::vector<std::string> out;
    enter();
    for (int k = 0; k < tasks; ++k) {
      out.push_back(controller().exercise_text);
      EXPECT_EQ(global().exercise_last_exer, out.back());
      EXPECT_EQ(painter().actor_correct, out.back()[0] - 'A');
      eng().restart_screen();
      game.world.step(2);
    }
    return out;
  }
};

TEST_F(WritingExercise, WithEveryLetterAllowedANewTaskNeverRepeatsTheLastLetter) {
  global().param_vp_nv = 1;
  global().letters_excluded_nw = "ABCDEFGHIJKLMNOPQRSTUVWX";  // ignored with every letter allowed
  global().exercise_last_exer = "Y";
  std::vector<std::string> seen = letters(40);
  EXPECT_NE(seen.front(), "Y");
  std::set<std::string> distinct(seen.begin(), seen.end());
  EXPECT_GT(distinct.size(), 10u);
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_NE(seen[k], seen[k - 1]);
}

TEST_F(WritingExercise, WithAChosenSetTheLettersComeFromItAndNeverTwiceInARow) {
  global().param_vp_nv = 0;
  global().letters_excluded_nw = "ABDEFGHIJKLMNOPQRSTUVWX";  // C, Y and Z left
  global().exercise_last_exer = "C";
  std::vector<std::string> seen = letters(30);
  EXPECT_NE(seen.front(), "C");
  std::set<std::string> distinct(seen.begin(), seen.end());
  EXPECT_EQ(distinct, (std::set<std::string>{"C", "Y", "Z"}));
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_NE(seen[k], seen[k - 1]);
}

TEST_F(WritingExercise, TheFeedbackLineStartsEmptyAndRed) {
  open('K');
  EXPECT_EQ(controller().exercise_text, "K");
  EXPECT_EQ(controller().exercise_text_special, "");
  EXPECT_EQ(controller().exercise_text_special_colour, rgb(0xFF0000));
  EXPECT_EQ(eng().count<ai_painter>(), 1);
  EXPECT_EQ(eng().count<ai_ghost>(), 1);
}

struct WritingGhost : ::testing::Test, WritingWorld {};

TEST_F(WritingGhost, CoversTheBandAlongItsStrokesAndNothingBeyond) {
  open('L');
  // The middle of L's upright, 277,153 to 239,524, away from its foot.
  Vec2 a = on_model({277, 153}), b = on_model({239, 524});
  Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  float len = std::hypot(b.x - a.x, b.y - a.y);
  Vec2 normal{-(b.y - a.y) / len, (b.x - a.x) / len};
  const float r = ai_ghost::pen_radius;
  for (float side : {-1.0f, 1.0f}) {
    EXPECT_TRUE(ghost().ai_covers(mid.x + side * normal.x * (r - 0.5f), mid.y + side * normal.y * (r - 0.5f)));
    EXPECT_FALSE(ghost().ai_covers(mid.x + side * normal.x * (r + 0.5f), mid.y + side * normal.y * (r + 0.5f)));
  }
  // Round ends: the top of the upright reaches a pen radius above its first point.
  EXPECT_TRUE(ghost().ai_covers(a.x, a.y - r + 0.5f));
  EXPECT_FALSE(ghost().ai_covers(a.x, a.y - r - 0.5f));
  // Every point of every letter's path lies on its model.
  for (int letter = 0; letter < stroke_letter_count; ++letter) {
    WritingWorld w;
    w.open_model(letter);
    for (const auto& stroke : letter_strokes(letter))
      for (Vec2 p : stroke) EXPECT_TRUE(w.ghost().ai_covers(w.on_model(p).x, w.on_model(p).y)) << letter_of(letter);
  }
}

TEST_F(WritingGhost, IsDrawnAsThickRoundStrokesInTheVeiledGlyphColour) {
  open('A');
  Colour veiled = mix(ai_ghost::paper_colour, ai_ghost::glyph_colour, 0.2f);
  int lines = 0, joints = 0;
  for (const DrawCmd& c : eng().last_frame()) {
    if (c.colour != veiled) continue;
    if (c.kind == DrawKind::line) {
      ++lines;
      EXPECT_FLOAT_EQ(c.width, 2 * ai_ghost::pen_radius);
    } else if (c.kind == DrawKind::circle) {
      ++joints;
      EXPECT_FLOAT_EQ(c.radius, ai_ghost::pen_radius);
    }
  }
  EXPECT_EQ(lines, 3);   // A: three strokes of one piece each
  EXPECT_EQ(joints, 6);  // and a round end at both ends of each
  EXPECT_FLOAT_EQ(ghost().alpha, 0.2f);
  EXPECT_EQ(static_cast<int>(ghost().frame), 0);
}

}  // namespace
