// The writing judge: how ink is laid, how the grid judgement scores it, and what a pass
// and a failure do to the continue button, the skip button and the feedback line.
#include <algorithm>

#include "tests/exercises/writing_kit/writing_fixture.h"

using namespace engine;
using namespace writing_test;

namespace {

struct WritingJudge : ::testing::Test, WritingWorld {
  void SetUp() override { open('E'); }

  struct Grid {
    std::vector<Vec2> on, off;  // grid points the model covers, and the others
  };
  Grid grid() {
    Grid g;
    ai_painter& p = painter();
    for (int i = 0; i < p.grid_rows(); ++i)
      for (int j = 0; j < p.ai_jumps; ++j) {
        Vec2 at{p.ai_start_x + 15.0f * static_cast<float>(j), p.ai_start_y + 15.0f * static_cast<float>(i)};
        (ghost().ai_covers(at.x, at.y) ? g.on : g.off).push_back(at);
      }
    return g;
  }
  // An ink dot that covers one grid point and no other, for scores counted exactly.
  void dot_at(Vec2 at) { eng().create<ai_pen>(at.x, at.y, ai_painter::depth_ink)->shape = Shape::circle(1); }
  int recorded(int result) { return array_calculator(painter().ai_points_res, result); }
  bool played(const std::string& clip) {
    const auto& s = eng().audio().started();
    return std::any_of(s.begin(), s.end(), [&](const PlayRecord& r) { return r.name == clip; });
  }
  // A zigzag in the drawing area's left strip, where no letter reaches.
  void scribble_off_model(int frames) {
    float x0 = painter().ai_start_x + 10, y0 = painter().ai_start_y + 20;
    game.world.press(x0, y0);
    for (int k = 1; k < frames; ++k) game.world.move(x0 + static_cast<float>((k * 37) % 90), y0 + static_cast<float>(k % 600));
    game.world.release(x0, y0);
  }
};

TEST_F(WritingJudge, TheModelStandsInTheMiddleOfTheExercisesDrawingArea) {
  EXPECT_FLOAT_EQ(painter().ai_start_x, 960 - 430);
  EXPECT_FLOAT_EQ(painter().ai_start_y, 540 - 280);
  EXPECT_FLOAT_EQ(ghost().x, 530 + 412.5f);
  EXPECT_FLOAT_EQ(ghost().y, 260 + 330);
  EXPECT_EQ(ghost().letter(), 4);
  EXPECT_EQ(painter().actor_correct, 4);
  EXPECT_EQ(next_button().button_text, "Zkontrolovat");
  EXPECT_EQ(next_button().button_special_stage, 1);
}

TEST_F(WritingJudge, NoInkScoresNothingAndFailsWithItsFeedback) {
  int model = static_cast<int>(grid().on.size());
  EXPECT_DOUBLE_EQ(check(), 0);
  EXPECT_EQ(recorded(ai_tester::result_missed), model);
  EXPECT_EQ(painter().ai_points_res.size(), static_cast<std::size_t>(model));
  EXPECT_EQ(painter().ai_fail, 1);
  EXPECT_FALSE(painter().ai_lock);
  EXPECT_FALSE(next_button().button_lock);
  EXPECT_EQ(next_button().button_text, "Zkontrolovat");
  EXPECT_EQ(next_button().button_special_stage, 1);
  EXPECT_TRUE(played("false"));
  EXPECT_EQ(controller().exercise_text_special, "Zkus to ještě jednou");
  EXPECT_EQ(controller().exercise_text_special_colour, rgb(0x800000));
  EXPECT_EQ(eng().count<ai_tester>(), 0);
  game.world.step(30);
  EXPECT_TRUE(played("zkus_to_jeste_jednou"));
  const DrawCmd* line = game.world.text("Zkus to ještě jednou");
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->x, 960);
  EXPECT_FLOAT_EQ(line->y, 1080 - 120);
  EXPECT_EQ(line->colour, rgb(0x800000));
}

TEST_F(WritingJudge, InkOnlyOffTheModelScoresNothingAndIsWipedForTheNextTry) {
  scribble_off_model(80);
  EXPECT_GT(ink(), 50);
  EXPECT_DOUBLE_EQ(check(), 0);
  EXPECT_EQ(recorded(ai_tester::result_hit), 0);
  EXPECT_GT(recorded(ai_tester::result_stray), 0);
  game.world.step(1);
  EXPECT_EQ(ink(), 0);
  game.world.drag(1000, 400, 1000, 550, 10);
  EXPECT_EQ(ink(), 11);  // the press and ten moves, each past the dot spacing
}

TEST_F(WritingJudge, StraysCancelHitsOneForOne) {
  Grid g = grid();
  ASSERT_GT(g.off.size(), g.on.size());
  for (Vec2 p : g.on) dot_at(p);
  for (std::size_t k = 0; k < g.on.size(); ++k) dot_at(g.off[k]);
  EXPECT_DOUBLE_EQ(judge_now(), 0);
  game.world.step(1);
  for (Vec2 p : g.on) dot_at(p);
  for (std::size_t k = 0; k + 1 < g.on.size(); ++k) dot_at(g.off[k]);
  EXPECT_DOUBLE_EQ(judge_now(), 100.0 / static_cast<double>(g.on.size()));
}

TEST_F(WritingJudge, ExactlyFortyPercentPassesAndOnePointLessFails) {
  // Slide the grid under the model until its share is a multiple of five, so that 40 %
  // can be hit exactly.
  Grid g;
  float start = painter().ai_start_x;
  for (int shift = 0; shift < 15; ++shift) {
    painter().ai_start_x = start + static_cast<float>(shift);
    g = grid();
    if (g.on.size() % 5 == 0) break;
  }
  ASSERT_EQ(g.on.size() % 5, 0u);
  std::size_t needed = g.on.size() * 2 / 5;

  for (std::size_t k = 0; k + 1 < needed; ++k) dot_at(g.on[k]);
  EXPECT_LT(judge_now(), 40);
  EXPECT_FALSE(painter().ai_lock);
  game.world.step(1);

  for (std::size_t k = 0; k < needed + 3; ++k) dot_at(g.on[k]);
  for (std::size_t k = 0; k < 3; ++k) dot_at(g.off[k]);
  EXPECT_DOUBLE_EQ(judge_now(), 40);
  EXPECT_TRUE(painter().ai_lock);
}

TEST_F(WritingJudge, APassFreezesTheTracingAndTurnsTheButtonIntoContinue) {
  trace(4, Hand{8, 6, 3, {0, 0}});
  int laid = ink();
  EXPECT_GE(check(), 40);
  EXPECT_TRUE(painter().ai_lock);
  EXPECT_EQ(next_button().button_text, "Pokračovat");
  EXPECT_EQ(next_button().button_special_stage, 0);
  EXPECT_FALSE(next_button().button_lock);
  EXPECT_TRUE(played("true"));
  EXPECT_EQ(controller().exercise_text_special, "Výborně!");
  EXPECT_EQ(controller().exercise_text_special_colour, rgb(0x808000));
  game.world.step(30);
  EXPECT_TRUE(played("vyborne"));
  EXPECT_EQ(ink(), laid);  // kept, and no more
  game.world.drag(1000, 400, 1000, 500, 10);
  EXPECT_EQ(ink(), laid);

  auto& next = next_button();
  game.world.tap(next.x, next.y);
  game.world.step(2);
  EXPECT_EQ(global().stars[0], 1);
}

TEST_F(WritingJudge, InkStopsAtFiveHundredDotsUntilAFailureWipesIt) {
  float x0 = painter().ai_start_x + 5, y0 = painter().ai_start_y + 5;
  game.world.press(x0, y0);
  // 15 px a frame in rows 20 apart: a dot every frame until the cap.
  for (int k = 1; k < 620; ++k) game.world.move(x0 + static_cast<float>(k * 15 % 690), y0 + 20.0f * static_cast<float>(k * 15 / 690));
  EXPECT_EQ(ink(), ai_painter::max_ink);
  game.world.release(x0, y0);
  EXPECT_LT(check(), 40);
  game.world.step(1);
  EXPECT_EQ(ink(), 0);
  game.world.drag(x0, y0, x0 + 300, y0, 20);
  EXPECT_EQ(ink(), 21);
}

// A creeping finger lays a dot only every few pixels, so the ink lasts for the whole
// letter however slowly it is traced; a wipe lets the next dot go anywhere again.
TEST_F(WritingJudge, ACreepingFingerLaysADotEveryFewPixels) {
  float x0 = painter().ai_start_x + 100, y0 = painter().ai_start_y + 100;
  game.world.press(x0, y0);
  for (int k = 1; k <= 30; ++k) game.world.move(x0 + static_cast<float>(k), y0);
  EXPECT_EQ(ink(), 3);  // at 0, 15 and 30
  game.world.release(x0 + 30, y0);
  EXPECT_LT(check(), 40);
  game.world.step(1);
  ASSERT_EQ(ink(), 0);
  game.world.press(x0 + 30, y0);  // where the last dot was
  EXPECT_EQ(ink(), 1);
  game.world.release(x0 + 30, y0);
}

TEST_F(WritingJudge, InkStartsWhereTheDragEntersTheAreaAndTheEdgeBelongsToIt) {
  float left = painter().ai_start_x, top = painter().ai_start_y;
  game.world.press(left - 50, top + 100);
  for (int k = 1; k <= 10; ++k) game.world.move(left - 45 + 15.0f * static_cast<float>(k), top + 100);
  EXPECT_EQ(ink(), 8);  // left, left + 15, ... left + 105
  game.world.release(left + 105, top + 100);

  game.world.press(left + ai_painter::area_width, top + ai_painter::area_height);
  EXPECT_EQ(ink(), 9);
  game.world.move(left + ai_painter::area_width + 1, top + ai_painter::area_height);
  EXPECT_EQ(ink(), 9);
  // Holding still lays one dot, not one a frame.
  game.world.move(left + 100, top + 100);
  game.world.step(20);
  EXPECT_EQ(ink(), 10);
  game.world.release(left + 100, top + 100);

  // A press on the continue button, outside the area, lays none.
  auto& next = next_button();
  game.world.press(next.x, next.y);
  game.world.step(5);
  EXPECT_EQ(ink(), 10);
  game.world.release(next.x, next.y);
}

TEST_F(WritingJudge, TheSkipIsOfferedOnceAfterTheThirdFailureAndRemovedByAPass) {
  for (int failure = 1; failure <= 2; ++failure) {
    check();
    game.world.step(2);
  }
  EXPECT_FALSE(eng().exists<button_preskocit>());
  check();
  game.world.step(2);
  ASSERT_EQ(eng().count<button_preskocit>(), 1);
  EXPECT_FLOAT_EQ(eng().first<button_preskocit>()->y, 250);
  EXPECT_EQ(painter().ai_fail, ai_painter::skip_offered);
  for (int failure = 4; failure <= 5; ++failure) {
    check();
    game.world.step(2);
  }
  EXPECT_EQ(eng().count<button_preskocit>(), 1);
  EXPECT_EQ(eng().first<controller_procvicovani_playroom>()->timer_left(controller_procvicovani_playroom::timer_offer_skip), -1);

  trace(4, Hand{6, 0, 2, {0, 0}});
  EXPECT_GE(check(), 40);
  EXPECT_FALSE(eng().exists<button_preskocit>());
}

TEST_F(WritingJudge, OneJudgementPlacesItsProbeOnEveryGridPointAndRemovesIt) {
  // The probe is a point: it finds ink exactly under it.
  Grid g = grid();
  dot_at(g.on.front());
  dot_at(g.off.front());
  judge_now();
  EXPECT_EQ(recorded(ai_tester::result_hit), 1);
  EXPECT_EQ(recorded(ai_tester::result_stray), 1);
  EXPECT_EQ(recorded(ai_tester::result_missed), static_cast<int>(g.on.size()) - 1);
  EXPECT_EQ(g.on.size() + g.off.size(), 55u * 45u);
  EXPECT_EQ(eng().count<ai_tester>(), 0);
}

}  // namespace
